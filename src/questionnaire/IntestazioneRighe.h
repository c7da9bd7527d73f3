#pragma once

#include "questionnaire/MisureRicordate.h"

#include <QHeaderView>
#include <QSize>
#include <QString>

// The row numbers at the left of a table question's grid. The header measures up to two
// hundred of its labels each time the table is laid out (after each reading of a table, each
// change of the row heights): a label's size is kept by its text, which is all that changes
// from one row to another, until the letters or the style change.
class IntestazioneRighe : public QHeaderView {
    Q_OBJECT
public:
    explicit IntestazioneRighe(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    // Labels whose size is kept, at most: a long table's numbers, and the new-row line's mark.
    mutable MisureRicordate<QSize> m_misure{20000};
};
