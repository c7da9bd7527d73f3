// Start-up of the shipped program as the user waits for it, timed from outside: this small X
// client launches the executable it is given and watches the X server for its windows. A window
// counts as painted at the first damage to its contents after it is mapped. The splash is closed
// as soon as it has painted (so its deliberate second is not counted) unless --splash-intero asks
// to see it as the user does; the update offer is answered No through its close box as soon as it
// has painted, and the run ends when the main window has painted and the offer has been shown
// (--senza-offerta: when the main window has painted, for a program that makes no offer).
//   velar-bench-avvio [--splash-intero] [--senza-offerta] ESEGUIBILE [ARGOMENTI...]
// Prints one line:
//   <ms to the splash painted> <ms to the offer painted> <ms to the main window painted> <peak MiB>
//   <ms to the main window mapped> <ms to the splash closed>
// (-1 for a window that never came). Needs a display without a window manager (xvfb-run).
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

extern char** environ;

namespace {

double ora_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

xcb_atom_t atomo(xcb_connection_t* c, const char* nome)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

enum class Tipo { Altro, Splash, Domanda, Principale };

struct Finestra {
    Tipo tipo = Tipo::Altro;
    bool mappata = false;
    bool dipinta = false;
};

class Osservatore {
public:
    explicit Osservatore(xcb_connection_t* c) : c_(c)
    {
        radice_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        tipoFinestra_ = atomo(c, "_NET_WM_WINDOW_TYPE");
        utilita_ = atomo(c, "_NET_WM_WINDOW_TYPE_UTILITY");
        dialogo_ = atomo(c, "_NET_WM_WINDOW_TYPE_DIALOG");
        normale_ = atomo(c, "_NET_WM_WINDOW_TYPE_NORMAL");
        protocolli_ = atomo(c, "WM_PROTOCOLS");
        chiudi_ = atomo(c, "WM_DELETE_WINDOW");
        const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, radice_, XCB_CW_EVENT_MASK, &maschera);
        const xcb_query_extension_reply_t* danno = xcb_get_extension_data(c, &xcb_damage_id);
        if (danno && danno->present) {
            baseDanno_ = danno->first_event;
            std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        }
        xcb_flush(c);
    }

    bool pronto() const { return baseDanno_ >= 0; }

    bool chiudiSplash = true; // as soon as it has painted
    bool attendiOfferta = true;
    double splash = -1, domanda = -1, principale = -1, splash_chiuso = -1;
    double principale_mappata = -1; // the main window mapped, for a look at what painting costs

    // The main window has painted and the offer has been shown (or, after two seconds, never will).
    bool finito(double t) const
    {
        return principale >= 0 && (!attendiOfferta || domanda >= 0 || t > principale + 2000);
    }

    void evento(xcb_generic_event_t* e, double t)
    {
        const int tipo = e->response_type & 0x7f;
        if (tipo == XCB_CREATE_NOTIFY) {
            // Watched from its creation, so that no paint can come before the watch.
            const auto* n = reinterpret_cast<xcb_create_notify_event_t*>(e);
            const xcb_damage_damage_t d = xcb_generate_id(c_);
            xcb_damage_create(c_, d, n->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            danni_[d] = n->window;
            finestre_[n->window] = Finestra();
            xcb_flush(c_);
        } else if (tipo == XCB_MAP_NOTIFY) {
            const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            Finestra& f = finestre_[m->window];
            f.tipo = tipoDi(m->window);
            f.mappata = true;
            if (f.tipo == Tipo::Principale && principale_mappata < 0)
                principale_mappata = t;
        } else if (tipo == XCB_UNMAP_NOTIFY) {
            const auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
            if (finestre_[u->window].tipo == Tipo::Splash && splash_chiuso < 0)
                splash_chiuso = t;
        } else if (tipo == baseDanno_ + XCB_DAMAGE_NOTIFY) {
            const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            const auto w = danni_.find(d->damage);
            if (w == danni_.end())
                return;
            Finestra& f = finestre_[w->second];
            if (f.dipinta)
                return;
            if (!f.mappata) { // nothing shows yet: wait for the next damage
                xcb_damage_subtract(c_, d->damage, XCB_NONE, XCB_NONE);
                xcb_flush(c_);
                return;
            }
            f.dipinta = true;
            xcb_damage_destroy(c_, d->damage);
            switch (f.tipo) {
            case Tipo::Splash:
                if (splash < 0)
                    splash = t;
                if (chiudiSplash)
                    chiudi(w->second);
                break;
            case Tipo::Domanda:
                if (domanda < 0)
                    domanda = t;
                chiudi(w->second); // the close box answers No
                break;
            case Tipo::Principale:
                if (principale < 0)
                    principale = t;
                break;
            case Tipo::Altro:
                break;
            }
            xcb_flush(c_);
        }
    }

    // Ends the program as the user would, through the main window's close box.
    void chiudi_principale()
    {
        for (const auto& [w, f] : finestre_)
            if (f.tipo == Tipo::Principale)
                chiudi(w);
        xcb_flush(c_);
    }

private:
    Tipo tipoDi(xcb_window_t w)
    {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, tipoFinestra_, XCB_ATOM_ATOM, 0, 8), nullptr);
        Tipo t = Tipo::Altro;
        if (r) {
            const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            const int n = xcb_get_property_value_length(r) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < n && t == Tipo::Altro; ++i) {
                if (a[i] == utilita_)
                    t = Tipo::Splash;
                else if (a[i] == dialogo_)
                    t = Tipo::Domanda;
                else if (a[i] == normale_)
                    t = Tipo::Principale;
            }
        }
        std::free(r);
        return t;
    }

    void chiudi(xcb_window_t w)
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = w;
        m.type = protocolli_;
        m.data.data32[0] = chiudi_;
        m.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    }

    xcb_connection_t* c_;
    xcb_window_t radice_ = 0;
    xcb_atom_t tipoFinestra_, utilita_, dialogo_, normale_, protocolli_, chiudi_;
    int baseDanno_ = -1;
    std::map<xcb_window_t, Finestra> finestre_;
    std::map<xcb_damage_damage_t, xcb_window_t> danni_;
};

} // namespace

int main(int argc, char* argv[])
{
    int primo = 1;
    bool splashIntero = false, senzaOfferta = false;
    for (; primo < argc && argv[primo][0] == '-'; ++primo) {
        splashIntero |= std::strcmp(argv[primo], "--splash-intero") == 0;
        senzaOfferta |= std::strcmp(argv[primo], "--senza-offerta") == 0;
    }
    if (primo >= argc) {
        std::fprintf(stderr, "uso: %s [--splash-intero] [--senza-offerta] ESEGUIBILE [ARGOMENTI...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "nessun display\n");
        return 2;
    }
    Osservatore osservatore(c);
    if (!osservatore.pronto()) {
        std::fprintf(stderr, "il display non ha l'estensione DAMAGE\n");
        return 2;
    }
    osservatore.chiudiSplash = !splashIntero;
    osservatore.attendiOfferta = !senzaOfferta;

    const double inizio = ora_ms();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[primo], nullptr, nullptr, argv + primo, environ) != 0) {
        std::fprintf(stderr, "impossibile avviare %s\n", argv[primo]);
        return 2;
    }
    const double limite = inizio + 60000;
    bool chiusa = false;
    int stato = 0;
    rusage uso{};
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            osservatore.evento(e, ora_ms() - inizio);
            std::free(e);
        }
        if (osservatore.finito(ora_ms() - inizio) && !chiusa) {
            osservatore.chiudi_principale();
            chiusa = true;
        }
        if (wait4(pid, &stato, WNOHANG, &uso) == pid)
            break;
        if (ora_ms() > limite) {
            kill(pid, SIGKILL);
            wait4(pid, &stato, 0, &uso);
            break;
        }
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, 5);
    }
    std::printf("%.1f %.1f %.1f %.1f %.1f %.1f\n", osservatore.splash, osservatore.domanda, osservatore.principale,
                uso.ru_maxrss / 1024.0, osservatore.principale_mappata, osservatore.splash_chiuso);
    xcb_disconnect(c);
    return osservatore.principale >= 0 ? 0 : 1;
}
