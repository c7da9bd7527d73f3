#include "questionnaire/IntestazioneRighe.h"

#include <QEvent>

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
    return m_misure.Di(testo, [&] { return QHeaderView::sectionSizeFromContents(logicalIndex); });
}

void IntestazioneRighe::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_misure.Dimentica();
    QHeaderView::changeEvent(event);
}
