#pragma once

#include <QDialog>

class ControlloPrincipale;

// "Documenti per lo studio": the documents of the office's kit, each made from the answers and
// opened with one click.
class DocumentiStudioDialog : public QDialog {
    Q_OBJECT
public:
    DocumentiStudioDialog(ControlloPrincipale& controllo, bool definitivi, QWidget* parent = nullptr);
};
