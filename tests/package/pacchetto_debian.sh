#!/bin/sh
# Makes the Debian package from this build (cpack -G DEB) and checks it: what it installs and
# where, that the questionnaire in it holds no answers and nothing of a developer's run, its
# dependencies, the desktop entry, the AppStream metainfo, lintian, and that the packaged program
# makes a document from its own files through the /usr/bin link.
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fallito() { echo "FAILED: $*" >&2; exit 1; }

cd "$build"
cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fallito "cpack -G DEB"; }
deb=$(ls "$out"/velar-vozud_*.deb)

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$out/elenco"
for f in /usr/bin/velar-vozud /usr/lib/velar-vozud/velar-vozud /usr/lib/velar-vozud/velar-vozud-riga \
         /usr/lib/velar-vozud/velar-vozud-finestra /usr/lib/velar-vozud/velar-vozud-immagini.so \
         /usr/lib/velar-vozud/velar-infoscan \
         /usr/share/velar-vozud/Q.LYT /usr/share/velar-vozud/D.lyt /usr/share/velar-vozud/C.lyt \
         /usr/share/velar-vozud/P.lyt /usr/share/velar-vozud/TestoUnico.pdf \
         /usr/share/velar-vozud/pdf_chekkato.gif /usr/share/velar-vozud/pdf_non_chekkato.gif \
         /usr/share/applications/velar-vozud.desktop /usr/share/icons/hicolor/scalable/apps/velar-vozud.svg \
         /usr/share/metainfo/example.velar.Vozud.metainfo.xml /usr/share/doc/velar-vozud/copyright \
         /usr/share/doc/velar-vozud/changelog.gz /usr/share/man/man1/velar-vozud.1.gz; do
    grep -qx "$f" "$out/elenco" || fallito "$f is not in the package"
done
if grep -vE '^/usr(/|$)' "$out/elenco"; then fallito "files outside /usr"; fi
if grep -E 'VELAR_[0-9]|INFOSCAN\.INI|\.part$' "$out/elenco"; then fallito "files of a developer's run"; fi
# Only the programs are architecture-dependent: the data lives under /usr/share.
if grep -E '^/usr/lib/velar-vozud/.*\.(lyt|LYT|json|pdf|gif|png)$' "$out/elenco"; then fallito "data under /usr/lib"; fi

dpkg-deb -f "$deb" Package | grep -qx velar-vozud || fallito "package name"
for d in libqt6widgets6 libsqlite3-0 libhpdf qt6-qpa-plugins xdg-utils file; do
    dpkg-deb -f "$deb" Depends | grep -qE "(^|, )$d" || fallito "Depends lacks $d"
done

dpkg-deb -x "$deb" "$out/root"
# Built hardened: position-independent, relocations read-only and bound at start, stack protected.
for p in velar-vozud velar-vozud-riga velar-vozud-finestra velar-infoscan velar-vozud-immagini.so; do
    elf="$out/root/usr/lib/velar-vozud/$p"
    readelf -h "$elf" | grep -q 'Type:.*DYN' || fallito "$p is not position-independent"
    readelf -lW "$elf" | grep -q GNU_RELRO || fallito "$p has no read-only relocations"
    readelf -dW "$elf" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fallito "$p binds late"
    case $p in *.so) continue ;; esac
    readelf -sW --dyn-syms "$elf" | grep -q __stack_chk_fail || fallito "$p has no stack protector"
done
[ "$(readlink "$out/root/usr/bin/velar-vozud")" = ../lib/velar-vozud/velar-vozud ] || fallito "bin link"
grep -qx 'Exec=velar-vozud' "$out/root/usr/share/applications/velar-vozud.desktop" || fallito "menu command"
[ "$(sqlite3 "$out/root/usr/share/velar-vozud/Q.LYT" 'SELECT COUNT(*) FROM RISPOSTE WHERE RISPOSTA_SELEZIONATA <> 0')" = 0 ] \
    || fallito "the packaged questionnaire holds answers"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/example.velar.Vozud.metainfo.xml" >"$out/as.log" 2>&1 \
    || { cat "$out/as.log"; fallito "appstreamcli validate"; }
lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 || { cat "$out/lintian.log"; fallito "lintian"; }

# The packaged program, started through its link, finds its files and makes a document (a draft:
# the questionnaire it ships is not answered yet).
HOME="$out/home" XDG_CONFIG_HOME="$out/home/config" XDG_DATA_HOME="$out/home/data" \
    "$out/root/usr/bin/velar-vozud" --bozza --pdf "$out/dps.pdf" >"$out/pdf.log" 2>&1 || { cat "$out/pdf.log"; fallito "--pdf"; }
[ -s "$out/dps.pdf" ] || fallito "no document"
echo "ok: $(basename "$deb"), $(wc -l <"$out/elenco") entries"
