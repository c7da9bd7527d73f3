#include "questionnaire/IntestazioneRighe.h"

#include <QEvent>

namespace {

// Labels whose size is kept, at most (a long table's numbers, and the new-row line's mark).
constexpr int kEtichetteRicordate = 20000;

} // namespace

IntestazioneRighe::IntestazioneRighe(QWidget* parent)
    : QHeaderView(Qt::Vertical, parent)
{
    // As a table's own row header behaves: a click selects the row, the current one is marked.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize IntestazioneRighe::sectionSizeFromContents(int logicalIndex) const
{
    // The grid's model gives the row headers a text and nothing else (no font, picture or size).
    if (!model())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString testo = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (const auto nota = m_misure.constFind(testo); nota != m_misure.cend())
        return *nota;
    if (m_misure.size() >= kEtichetteRicordate)
        m_misure.clear();
    const QSize misura = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_misure.insert(testo, misura);
    return misura;
}

void IntestazioneRighe::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_misure.clear();
    QHeaderView::changeEvent(event);
}
