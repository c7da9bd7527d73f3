#include "app/WidgetUi.h"

#include "online/FrmMandaDati.h"
#include "questionnaire/FrmHelp.h"
#include "questionnaire/FrmWarning.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

namespace {

// False when the desktop plainly has no program for this file's type (a folder's too).
bool Programma_Per_Aprire(const QString& file)
{
    // xdg-open is started detached, so a file with no program for its type would be "opened"
    // with nothing shown. Only a clear "none" from xdg-mime counts: without it, or when it fails,
    // the desktop has the last word.
    const QString tipo = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess xdgMime;
    xdgMime.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo});
    if (!xdgMime.waitForFinished(5000) || xdgMime.exitStatus() != QProcess::NormalExit
        || xdgMime.exitCode() != 0)
        return true;
    return !xdgMime.readAllStandardOutput().trimmed().isEmpty();
}

QMessageBox::Icon Icona(int buttonsAndIcon)
{
    switch (buttonsAndIcon & 0x70) {
    case Ui::vbCritical: return QMessageBox::Critical;
    case Ui::vbQuestion: return QMessageBox::Question;
    case Ui::vbExclamation: return QMessageBox::Warning;
    case Ui::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int WidgetUi::MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title)
{
    // Standard buttons with the program's own words: whoever finds the box (a test, an
    // accessibility tool) finds "No" as No, not merely as a button that says so.
    struct Pulsante {
        QMessageBox::StandardButton tipo;
        QString testo;
        int risposta;
    };
    QList<Pulsante> pulsanti;
    switch (buttonsAndIcon & 7) {
    case vbYesNo:
        pulsanti = {{QMessageBox::Yes, QStringLiteral("&Sì"), vbYes}, {QMessageBox::No, QStringLiteral("&No"), vbNo}};
        break;
    case vbYesNoCancel:
        pulsanti = {{QMessageBox::Yes, QStringLiteral("&Sì"), vbYes},
                    {QMessageBox::No, QStringLiteral("&No"), vbNo},
                    {QMessageBox::Cancel, QStringLiteral("Annulla"), vbCancel}};
        break;
    case vbOKCancel:
        pulsanti = {{QMessageBox::Ok, QStringLiteral("OK"), vbOK}, {QMessageBox::Cancel, QStringLiteral("Annulla"), vbCancel}};
        break;
    default:
        pulsanti = {{QMessageBox::Ok, QStringLiteral("OK"), vbOK}};
        break;
    }

    QMessageBox box(Icona(buttonsAndIcon), title.isEmpty() ? Titolo_Applicazione() : title, prompt,
                    QMessageBox::NoButton, QApplication::activeWindow());
    QList<QAbstractButton*> creati;
    for (const Pulsante& p : pulsanti) {
        QPushButton* b = box.addButton(p.tipo);
        b->setText(p.testo);
        creati << b;
    }
    // The first button is the default unless the second is asked for; Esc and the close box
    // give the last one.
    const bool secondo = (buttonsAndIcon & vbDefaultButton2) && creati.size() > 1;
    box.setDefaultButton(qobject_cast<QPushButton*>(creati[secondo ? 1 : 0]));
    box.setEscapeButton(creati.last());

    // A message must be readable even while the busy pointer is up.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
    const int scelto = creati.indexOf(box.clickedButton());
    return pulsanti[scelto < 0 ? pulsanti.size() - 1 : scelto].risposta;
}

bool WidgetUi::Conferma_Warning(const QString& declaration, const QString& caption)
{
    return FrmWarning::Chiedi(declaration, caption, QApplication::activeWindow());
}

void WidgetUi::Mostra_Help(const QString& text)
{
    FrmHelp::Mostra(text, QApplication::activeWindow());
}

void WidgetUi::Mostra_Profilo()
{
    FrmMandaDati::Mostra(QApplication::activeWindow());
}

void WidgetUi::Clessidra(bool on)
{
    if (on) {
        ++m_clessidra;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_clessidra > 0) {
        // Never pops more than was pushed: an unbalanced "off" must not undo another's cursor.
        --m_clessidra;
        QApplication::restoreOverrideCursor();
    }
}

bool WidgetUi::Apri_Con_Desktop(const QString& pathOrUrl)
{
    const QUrl url = QUrl(pathOrUrl, QUrl::StrictMode);
    const bool indirizzo = url.isValid() && url.scheme().size() > 1
                           && !QFileInfo::exists(pathOrUrl);
    if (!indirizzo && QFileInfo::exists(pathOrUrl) && !Programma_Per_Aprire(pathOrUrl))
        return false;
    return QDesktopServices::openUrl(indirizzo ? url : QUrl::fromLocalFile(pathOrUrl));
}

void WidgetUi::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool WidgetUi::Avanzamento(const QString& testo, qint64 fatto, qint64 totale)
{
    if (!m_avanzamento) {
        // Modal over every window: while a transfer runs, its Cancel is the only thing to press.
        m_avanzamento = new QProgressDialog(QApplication::activeWindow());
        m_avanzamento->setObjectName(QStringLiteral("Avanzamento"));
        m_avanzamento->setWindowTitle(Titolo_Applicazione());
        m_avanzamento->setCancelButtonText(QStringLiteral("Annulla"));
        m_avanzamento->setWindowModality(Qt::ApplicationModal);
        m_avanzamento->setAutoClose(false);
        m_avanzamento->setAutoReset(false);
        m_avanzamento->setMinimumDuration(0);
        m_avanzamento->setMinimumWidth(420);
        m_avanzamento->show();
    }
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QString quanto = italiano.formattedDataSize(fatto);
    if (totale > 0)
        quanto += QStringLiteral(" di ") + italiano.formattedDataSize(totale);
    m_avanzamento->setLabelText(testo + QLatin1Char('\n') + quanto);
    // The bar counts thousandths: a size in bytes does not fit its int.
    m_avanzamento->setMaximum(totale > 0 ? 1000 : 0);
    m_avanzamento->setValue(totale > 0 ? int(qBound(qint64(0), fatto * 1000 / totale, qint64(1000))) : 0);
    return !m_avanzamento->wasCanceled();
}

void WidgetUi::Fine_Avanzamento()
{
    delete m_avanzamento;
}
