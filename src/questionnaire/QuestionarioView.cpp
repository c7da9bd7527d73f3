#include "questionnaire/QuestionarioView.h"

#include "questionnaire/Questionario.h"
#include "system/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

struct QuestionarioView::Widgets {
    QLabel* LabelContatore = nullptr;
    QPushButton* Command1[3] = {};
    QPushButton* Command6[5] = {};
    QTextEdit* RichTextBox2 = nullptr;
};

namespace {

void place(QWidget* w, const Controllo& c)
{
    w->setGeometry(TwipsRect(c.Left, c.Top, c.Width, c.Height));
    w->setVisible(c.Visible);
    w->setEnabled(c.Enabled);
    w->setToolTip(c.ToolTipText);
}

} // namespace

QuestionarioView::QuestionarioView(Questionario& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_w(new Widgets)
{
    setObjectName(QStringLiteral("PictureQuestionario"));
    m_w->RichTextBox2 = new QTextEdit(this);
    m_w->RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    m_w->RichTextBox2->setReadOnly(true);
    m_w->LabelContatore = new QLabel(this);
    m_w->LabelContatore->setObjectName(QStringLiteral("LabelContatore"));
    for (int i = 0; i < 3; ++i) {
        m_w->Command1[i] = new QPushButton(this);
        m_w->Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    }
    for (int i : {0, 4}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command6_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { Q_EMIT comandoDocumento(i); });
        m_w->Command6[i] = b;
    }
    Aggiorna();
}

void QuestionarioView::Aggiorna()
{
    const FormQuestionario& f = m_engine.Form();
    place(m_w->RichTextBox2, f.RichTextBox2);
    m_w->RichTextBox2->setPlainText(f.RichTextBox2.Text);
    place(m_w->LabelContatore, f.LabelContatore);
    m_w->LabelContatore->setText(f.LabelContatore.Caption);
    for (int i = 0; i < 3; ++i) {
        place(m_w->Command1[i], f.Command1[i]);
        m_w->Command1[i]->setText(f.Command1[i].Caption);
    }
    for (int i : {0, 4}) {
        place(m_w->Command6[i], f.Command6[i]);
        m_w->Command6[i]->setText(f.Command6[i].Caption);
    }
}
