#pragma once

#include "richtext/RtfLexer.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <optional>
#include <vector>

class QTextDocument;
class QTextList;

// Reads RTF into a QTextDocument for the read-only text boxes: paragraphs with
// alignment, indents and spacing; bold, italic, underline, strike-out, fonts,
// sizes and colours; bulleted and numbered lists; the code page escapes and
// Unicode characters. Pictures, headers, footers, footnotes, style sheets and
// every destination it does not know are skipped.
//
// It never fails on bad input: unbalanced braces, a file cut short or binary
// noise give the text that could be read. Groups nested deeper than kMaxDepth
// keep the formatting of the deepest admitted group, so hostile nesting costs
// neither stack nor memory. Reading stops after kMaxPieces paragraphs and
// formatted runs: far beyond any real text, and each costs the document time.
class RtfReader {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxPieces = 100000;

    explicit RtfReader(QTextDocument* doc);

    // Replaces the document's content. False when the bytes do not start like RTF
    // ("{\rtf" after blanks); the document is then left empty.
    bool read(const QByteArray& rtf);

    static bool looksLikeRtf(const QByteArray& data);

private:
    enum class Destination { Text, Skip, FontTable, ColorTable, ListMarker, ListDefinition };

    struct CharState {
        int font = -1;
        int halfPoints = 24;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        bool hidden = false;
        int vertical = 0; // 1 superscript, -1 subscript
        int color = 0;
        int background = 0;
        bool operator==(const CharState&) const = default;
    };

    // Paragraph properties; measures in twips as the file gives them.
    struct ParaState {
        Qt::Alignment alignment = Qt::AlignLeft;
        int leftIndent = 0;
        int rightIndent = 0;
        int firstIndent = 0;
        int spaceBefore = 0;
        int spaceAfter = 0;
        int listId = 0;     // \ls: the list of a Word or LibreOffice paragraph
        int listLevel = 0;  // \ilvl
        int pnStyle = 0;    // the \pn list style of older writers, 0 = none
        int pnLevel = 0;
    };

    struct State {
        Destination destination = Destination::Text;
        bool starred = false; // \* seen: skip the group unless its destination is known
        int unicodeSkip = 1;  // \uc
        CharState chr;
        ParaState para;
    };

    struct FontEntry {
        QString family;
        QFont::StyleHint hint = QFont::AnyStyle;
        int codepage = 0;
    };

    void groupStart();
    bool groupEnd(); // false once the outermost group has closed
    void controlWord(const RtfLexer::Token& t);
    void controlSymbol(char c);
    bool destinationWord(const QByteArray& name);
    bool characterWord(const QByteArray& name, bool on, int param, bool hasParam);
    bool paragraphWord(const QByteArray& name, int param);
    bool specialCharacterWord(const QByteArray& name, int param);
    void fontTableWord(const QByteArray& name, int param);

    void emitBytes(const QByteArray& bytes);
    void emitChar(char16_t c);
    bool consumeFallback();

    void startRun();
    void flushText();
    void ensureBlock();
    void endParagraph();
    bool applyList(const ParaState& p);
    void commitFont();
    int currentCodepage() const;
    QTextCharFormat charFormat(const CharState& c) const;

    State& top() { return m_stack.back(); }
    const State& top() const { return m_stack.back(); }

    QTextDocument* m_doc;
    QTextCursor m_cursor;
    std::vector<State> m_stack;
    int m_overflow = 0;       // groups opened beyond kMaxDepth
    int m_fallbackLeft = 0;   // characters still to skip after \u
    int m_documentCodepage = 1252;
    int m_defaultFont = -1;

    QHash<int, FontEntry> m_fonts;
    int m_fontNumber = -1;    // the font table entry being read
    FontEntry m_fontEntry;
    QString m_fontName;

    QList<std::optional<QColor>> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;

    QByteArray m_bytes;       // undecoded text of the current run
    int m_bytesCodepage = 0;
    QString m_text;           // decoded text of the current run
    CharState m_textState;    // the formatting of the current run
    QString m_marker;         // \listtext or \pntext of the current paragraph
    bool m_pendingBreak = false;
    int m_pieces = 0;         // paragraphs and runs put into the document // a paragraph has ended; its successor opens with the next text
    QHash<qint64, QTextList*> m_lists;
};
