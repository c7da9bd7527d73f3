/*
 * Builds the dialog from a fixed table of five documents: each row shows a bold title over its
 * description, with an "Apri" button that passes the document's key to the controller's
 * Apri_Documento_Studio. Below the grid a note, chosen by definitivi, says whether the documents
 * are made afresh from the answers or made as drafts. Chiudi rejects the dialog.
 */
#include "app/DocumentiStudioDialog.h"

#include "controller/ControlloPrincipale.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DocumentiStudioDialog::DocumentiStudioDialog(ControlloPrincipale& controllo, bool definitivi, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DocumentiStudioDialog"));
    setWindowTitle(QStringLiteral("Documenti per lo studio"));
    const struct {
        const char* nome;
        const char* titolo;
        const char* descrizione;
    } documenti[] = {
        {"informativa", "Informativa ai pazienti", "Da appendere in sala d'attesa e consegnare, con il modulo dei consensi."},
        {"autorizzazioni", "Autorizzazioni e istruzioni", "Una lettera per ogni persona dello studio, da firmare."},
        {"accordi", "Accordi con i responsabili", "Una bozza di accordo per ogni fornitore che tratta dati per lo studio."},
        {"violazioni", "Registro delle violazioni", "Le violazioni annotate, con i loro termini."},
        {"richieste", "Registro delle richieste", "Le richieste degli interessati e le risposte date."},
    };
    auto* griglia = new QGridLayout;
    int riga = 0;
    for (const auto& d : documenti) {
        auto* titolo = new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(QString::fromUtf8(d.titolo), QString::fromUtf8(d.descrizione)), this);
        titolo->setWordWrap(true);
        titolo->setMinimumWidth(380);
        auto* apri = new QPushButton(QStringLiteral("Apri"), this);
        apri->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The key gives each button a name of its own, such as CommandApri_accordi.
        apri->setObjectName(QStringLiteral("CommandApri_") + QLatin1String(d.nome));
        apri->setAccessibleName(QStringLiteral("Apri ") + QString::fromUtf8(d.titolo));
        const QString nome = QString::fromLatin1(d.nome);
        // nome is copied into the lambda because d lives only for this pass of the loop; controllo
        // is held by reference, so it must outlive the dialog.
        connect(apri, &QPushButton::clicked, this, [&controllo, nome] { controllo.Apri_Documento_Studio(nome); });
        griglia->addWidget(titolo, riga, 0);
        griglia->addWidget(apri, riga, 1, Qt::AlignVCenter);
        ++riga;
    }
    auto* nota = new QLabel(definitivi ? QStringLiteral("Ogni documento è creato di nuovo dalle risposte del questionario e "
                                                        "salvato accanto al DPS.")
                                       : QStringLiteral("Finché il DPS non è definitivo i documenti sono creati come bozza: "
                                                        "si firmano dopo il DPS."),
                            this);
    nota->setWordWrap(true);
    auto* chiudi = new QDialogButtonBox(QDialogButtonBox::Close, this);
    chiudi->button(QDialogButtonBox::Close)->setText(QStringLiteral("Chiudi"));
    connect(chiudi, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Column 0 takes all the extra width, while the fixed-size buttons keep their size.
    griglia->setColumnStretch(0, 1);
    griglia->setVerticalSpacing(10);
    auto* l = new QVBoxLayout(this);
    l->addLayout(griglia);
    l->addSpacing(8);
    l->addWidget(nota);
    l->addStretch();
    l->addWidget(chiudi);
    // Wrapped labels make the height follow the width, so the height is asked for at 540 pixels;
    // when the layout gives none (zero or less), the size hint's height is used instead.
    resize(540, heightForWidth(540) > 0 ? heightForWidth(540) : sizeHint().height());
}
