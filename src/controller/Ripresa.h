#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Where the questionnaire resumes: the last question shown the previous time, kept in the
// settings store under the questionnaire version; without one, the first question not yet
// answered along the path the answers take.
//
// The place is written when it changes, but at most once every Ritardo_Ms: a walk with ">"
// does not wait for the settings file to be replaced and synced at every step. What is still
// to be written goes to the file when the object goes or the application quits, so that an
// orderly end loses nothing and one that ends badly resumes at most that moment earlier.
class Ripresa : public QObject {
    Q_OBJECT
public:
    static constexpr int Ritardo_Ms = 1000;

    explicit Ripresa(QObject* parent = nullptr);
    ~Ripresa() override;

    // Remembers `domanda_id` as the place to resume (nothing for 0 or less).
    void Ricorda(int domanda_id);
    // Writes now the place remembered and not written yet; false when the write failed.
    bool Scrivi();
    bool Da_Scrivere() const { return m_domanda > 0; }

    // The question to show at start (1 when nothing better is known); a place still to be
    // written is written first.
    int Domanda_Da_Riprendere();

private:
    QTimer m_timer;
    QString m_nome;     // the value the place goes to (the questionnaire version's)
    int m_domanda = 0;  // the place not written yet
};
