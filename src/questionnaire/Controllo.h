#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// One control of a form as plain data; measures in twips. The engine reads and writes
// only these; a view copies them onto real widgets after each engine call.
struct Controllo {
    bool Visible = true;
    bool Enabled = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    QString Caption;
    QString Text;
    QString Tag;
    QString ToolTipText;
    int Value = 0;          // check box: 0/1; option button: 1 when selected; scroll bar: position
    int Min = 0;            // scroll bar range
    int Max = 0;
    int LargeChange = 1;
    QStringList Lista;      // the items of a list
    QByteArray Rtf;         // a rich-text box's content, when it holds RTF rather than Text
};

// A control array: element 0 is the hidden design-time template; Load(i) creates
// element i as a hidden copy of it, Unload(i) removes it.
class ArrayControlli {
public:
    explicit ArrayControlli(const Controllo& templateElement = Controllo())
    {
        m_elements.emplace_back(templateElement);
        m_elements[0]->Visible = false;
    }

    void Load(int i)
    {
        if (i <= 0)
            return;
        if (int(m_elements.size()) <= i)
            m_elements.resize(i + 1);
        m_elements[i] = *m_elements[0];
        m_elements[i]->Visible = false;
    }

    void Unload(int i)
    {
        if (i > 0 && i < int(m_elements.size()))
            m_elements[i].reset();
        while (m_elements.size() > 1 && !m_elements.back())
            m_elements.pop_back();
    }

    bool Esiste(int i) const { return i >= 0 && i < int(m_elements.size()) && m_elements[i].has_value(); }
    int UBound() const { return int(m_elements.size()) - 1; }

    // Element i; one that does not exist (never loaded, or unloaded) throws std::out_of_range.
    const Controllo& operator()(int i) const
    {
        const std::optional<Controllo>& e = m_elements.at(i);
        if (!e)
            throw std::out_of_range("control array element not loaded");
        return *e;
    }
    Controllo& operator()(int i) { return const_cast<Controllo&>(std::as_const(*this)(i)); }

private:
    std::vector<std::optional<Controllo>> m_elements;
};
