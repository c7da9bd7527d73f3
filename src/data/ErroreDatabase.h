#pragma once

#include <QString>

#include <stdexcept>

// A statement that failed. Operations that handle database errors catch it and show
// its description; elsewhere it ends the operation, as an unexpected error does.
class ErroreDatabase : public std::runtime_error {
public:
    explicit ErroreDatabase(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description) {}
    const QString& descrizione() const { return m_description; }

private:
    QString m_description;
};
