/*
 * Turns RTF bytes into QTextDocument content in one pass: tokens from RtfLexer drive a stack of
 * group states, each copied from its parent, and a group's destination decides whether its words
 * and text format the body, fill the font or colour table, collect a list marker, set older list
 * properties or are dropped. Body text gathers as one run until its character state changes or a
 * paragraph ends, then goes in with one char format. A paragraph gets its block format and list
 * when its mark arrives; its successor's block opens only when more text or another mark follows.
 */
#include "richtext/RtfReader.h"

#include "richtext/RtfCodepage.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// Screen measures: 15 twips make one pixel at 96 dots per inch.
double pixels(int twips) { return twips / 15.0; }

// Indents beyond 22 inches only come from broken files.
int clampTwips(int v) { return qBound(-31680, v, 31680); }

// Destinations whose content is never shown in a text box.
bool isSkippedDestination(const QByteArray& name)
{
    // Built once on first call and matched exactly; since nested groups inherit the Skip state, a
    // skipped destination drops everything inside it.
    static const QSet<QByteArray> names = {
        "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "annotation", "pict", "object", "objdata", "shp",
        "shpinst", "shppict", "nonshppict", "listtable", "listoverridetable", "revtbl",
        "rsidtbl", "generator", "fldinst", "bkmkstart", "bkmkend", "xmlnstbl", "themedata",
        "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "template", "docvar",
        "userprops", "filetbl", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
        "pnseclvl", "listpicture", "atnid", "atnauthor", "atndate", "atnref", "xe", "tc", "txe",
        "mmathPr", "private", "do", "field_code"};
    return names.contains(name);
}

// The look of a list item as its writer drew the marker ("1.", "a)", a bullet).
struct ListLook {
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    QString prefix;
    QString suffix;
};

// The first run of letters and digits is the body, and what comes before and after it become
// prefix and suffix: "(a)" gives "(", "a", ")" and lower alpha, and "iv." gives lower roman
// because every letter is a roman digit. A single letter counts as roman only when it is "i", so
// "c." is alpha. A blank marker gives nothing.
std::optional<ListLook> lookOfMarker(const QString& raw)
{
    const QString m = raw.trimmed();
    if (m.isEmpty())
        return std::nullopt;
    qsizetype start = 0;
    while (start < m.size() && !m[start].isLetterOrNumber())
        ++start;
    qsizetype end = start;
    while (end < m.size() && m[end].isLetterOrNumber())
        ++end;
    ListLook look;
    const QString body = m.mid(start, end - start);
    // A lone letter with no punctuation, such as an "o" used as a bullet, is not read as a letter
    // counter and falls through to the bullet branch.
    const bool markedBody = !body.isEmpty() && (start > 0 || end < m.size());
    if (!body.isEmpty() && body.front().isDigit()) {
        look.style = QTextListFormat::ListDecimal;
    } else if (markedBody) { // letters with punctuation: "a)", "iv."
        const bool lower = body.front().isLower();
        bool roman = body.size() > 1 || body.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0;
        for (const QChar c : body)
            roman = roman && QStringLiteral("ivxlcdmIVXLCDM").contains(c);
        if (roman)
            look.style = lower ? QTextListFormat::ListLowerRoman : QTextListFormat::ListUpperRoman;
        else
            look.style = lower ? QTextListFormat::ListLowerAlpha : QTextListFormat::ListUpperAlpha;
    } else {
        // Only the first character picks circle or square; any other bullet, including a marker
        // with no letters or digits, stays a disc.
        const char16_t c = m.front().unicode();
        if (c == 'o' || c == 0x25E6 || c == 0x25CB)
            look.style = QTextListFormat::ListCircle;
        else if (c == 0x25AA || c == 0x25A0 || c == 0x25A1 || c == 0x2751 || c == 0x25FE || c == 0x00A7)
            look.style = QTextListFormat::ListSquare;
        return look;
    }
    look.prefix = m.left(start);
    look.suffix = m.mid(end);
    return look;
}

} // namespace

RtfReader::RtfReader(QTextDocument* doc) : m_doc(doc) {}

// Only the first 64 bytes are examined; a UTF-8 byte order mark and leading whitespace may come
// before "{\rtf".
bool RtfReader::looksLikeRtf(const QByteArray& data)
{
    QByteArray head = data.left(64);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    return head.trimmed().startsWith("{\\rtf");
}

bool RtfReader::read(const QByteArray& rtf)
{
    m_doc->clear();
    if (!looksLikeRtf(rtf))
        return false;

    const bool undo = m_doc->isUndoRedoEnabled();
    m_doc->setUndoRedoEnabled(false); // a read-only text needs no history
    m_cursor = QTextCursor(m_doc);
    m_cursor.beginEditBlock(); // one layout pass at the end instead of one per insertion
    m_stack.assign(1, State{}); // the state outside every group
    m_overflow = 0;
    m_fallbackLeft = 0;
    m_pendingBreak = false;
    m_textState = CharState{};
    m_pieces = 0;

    const QByteArray body = rtf.mid(rtf.indexOf('{')); // past a byte order mark and blanks
    RtfLexer lexer(body);
    bool open = true;
    // The loop ends at the lexer's end, when the outermost group closes (anything after it is
    // ignored), or after kMaxPieces paragraphs and runs.
    while (open && m_pieces < kMaxPieces) {
        const RtfLexer::Token t = lexer.next();
        switch (t.kind) {
        case RtfLexer::End:
            open = false;
            break;
        case RtfLexer::GroupStart:
            groupStart();
            break;
        case RtfLexer::GroupEnd:
            open = groupEnd();
            break;
        case RtfLexer::Word:
            controlWord(t);
            break;
        case RtfLexer::Symbol:
            controlSymbol(t.symbol);
            break;
        case RtfLexer::HexByte:
            if (!consumeFallback())
                emitBytes(QByteArray(1, t.symbol));
            break;
        case RtfLexer::Text: {
            const qsizetype skipped = qMin<qsizetype>(m_fallbackLeft, t.name.size());
            m_fallbackLeft -= int(skipped);
            if (skipped < t.name.size())
                emitBytes(t.name.mid(skipped));
            break;
        }
        case RtfLexer::Binary:
            // Binary data is never shown; it only uses up one fallback character.
            consumeFallback();
            break;
        }
    }

    // Text after the last paragraph mark is a paragraph of its own; an empty one is not.
    flushText();
    // After the flush, a pending break means nothing followed the last mark; otherwise the last
    // paragraph, even the document's initial empty block, still needs its format.
    if (!m_pendingBreak)
        endParagraph();
    m_lists.clear();
    m_cursor.endEditBlock();
    m_doc->setUndoRedoEnabled(undo);
    return true;
}

void RtfReader::groupStart()
{
    m_fallbackLeft = 0;
    // The stack holds at most kMaxDepth + 1 states, 257 with the outer one; further opens only
    // raise m_overflow.
    if (int(m_stack.size()) > kMaxDepth) {
        ++m_overflow;
        return;
    }
    // The child keeps its parent's destination, so groups inside a skipped or table group stay
    // there; the \* flag only applies to the group it opens.
    State child = top();
    child.starred = false;
    m_stack.push_back(child);
}

bool RtfReader::groupEnd()
{
    m_fallbackLeft = 0;
    if (m_overflow > 0) {
        --m_overflow;
        return true;
    }
    const State closing = top();
    // A font entry whose name had no closing ';' is stored when its group closes.
    if (closing.destination == Destination::FontTable)
        commitFont();
    // The outer state is never popped: read stops as soon as this returns false, which happens
    // once only that state is left.
    m_stack.pop_back();
    // A \pn group describes the paragraph around it.
    if (closing.destination == Destination::ListDefinition && top().destination != Destination::ListDefinition) {
        top().para.pnStyle = closing.para.pnStyle;
        top().para.pnLevel = closing.para.pnLevel;
    }
    return m_stack.size() > 1; // the outermost group has closed: the document ends
}

void RtfReader::controlWord(const RtfLexer::Token& t)
{
    if (top().destination == Destination::Skip)
        return;
    if (consumeFallback())
        return;
    const QByteArray& name = t.name;
    State& s = top();
    // After \*, the next word must name a destination this reader handles, or the whole group is
    // skipped.
    if (s.starred) {
        s.starred = false;
        if (!destinationWord(name))
            s.destination = Destination::Skip;
        return;
    }
    if (destinationWord(name))
        return;

    if (name == "u" && t.hasParam) {
        const int value = t.param < 0 ? t.param + 65536 : t.param;
        if (value >= 0 && value <= 0xFFFF)
            emitChar(char16_t(value));
        // Set even when the value was out of range, so its replacement text is still dropped.
        m_fallbackLeft = s.unicodeSkip;
        return;
    }
    if (name == "uc") {
        s.unicodeSkip = qBound(0, t.param, 16);
        return;
    }

    // Inside the tables and \pn groups only their own words count; character and paragraph words
    // there change nothing.
    switch (s.destination) {
    case Destination::FontTable:
        fontTableWord(name, t.param);
        return;
    case Destination::ColorTable:
        if (name == "red")
            m_red = t.param;
        else if (name == "green")
            m_green = t.param;
        else if (name == "blue")
            m_blue = t.param;
        return;
    case Destination::ListDefinition:
        if (name == "pnlvlblt")
            s.para.pnStyle = QTextListFormat::ListDisc;
        else if (name == "pnlvl")
            s.para.pnLevel = qBound(0, t.param - 1, 8);
        else if (name == "pndec")
            s.para.pnStyle = QTextListFormat::ListDecimal;
        else if (name == "pnlcltr")
            s.para.pnStyle = QTextListFormat::ListLowerAlpha;
        else if (name == "pnucltr")
            s.para.pnStyle = QTextListFormat::ListUpperAlpha;
        else if (name == "pnlcrm")
            s.para.pnStyle = QTextListFormat::ListLowerRoman;
        else if (name == "pnucrm")
            s.para.pnStyle = QTextListFormat::ListUpperRoman;
        return;
    default:
        break;
    }

    // Toggle words are on without a parameter or with a nonzero one: \b and \b1 turn bold on, \b0
    // turns it off.
    const bool on = !t.hasParam || t.param != 0;
    // The first of these that knows the word handles it; words none of them knows fall through to
    // the document settings below.
    if (characterWord(name, on, t.param, t.hasParam) || paragraphWord(name, t.param)
        || specialCharacterWord(name, t.param))
        return;

    if (name == "ansi")
        m_documentCodepage = RtfCodepage::Ansi;
    else if (name == "mac")
        m_documentCodepage = 10000;
    else if (name == "pc")
        m_documentCodepage = 437;
    else if (name == "pca")
        m_documentCodepage = 850;
    else if (name == "ansicpg" && t.param > 0)
        m_documentCodepage = t.param;
    else if (name == "deff") {
        // The default also goes to every open state whose font is still unset, so groups already
        // open use it.
        m_defaultFont = t.param;
        for (State& st : m_stack)
            if (st.chr.font < 0)
                st.chr.font = t.param;
    }
}

bool RtfReader::destinationWord(const QByteArray& name)
{
    State& s = top();
    if (name == "fonttbl") {
        s.destination = Destination::FontTable;
        // No entry is open until the first \f, so text before it is never committed.
        m_fontNumber = -1;
    } else if (name == "colortbl") {
        s.destination = Destination::ColorTable;
        // A new colour table replaces the old one; -1 components mean none seen yet.
        m_colors.clear();
        m_red = m_green = m_blue = -1;
    } else if (name == "listtext" || name == "pntext") {
        s.destination = Destination::ListMarker;
        m_marker.clear();
    } else if (name == "pn") {
        s.destination = Destination::ListDefinition;
        s.para.pnStyle = QTextListFormat::ListDecimal;
        s.para.pnLevel = 0;
    } else if (isSkippedDestination(name)) {
        s.destination = Destination::Skip;
    } else {
        return false;
    }
    return true;
}

bool RtfReader::characterWord(const QByteArray& name, bool on, int param, bool hasParam)
{
    static const QSet<QByteArray> underlines = {
        "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
        "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"};
    // Only the innermost group's character state changes. \fs counts half points: \fs24 is 12 pt,
    // a missing or zero size restores 24, and sizes stop at 3276.
    CharState& c = top().chr;
    if (name == "plain") {
        // Character formatting resets, but the \deff default font is kept.
        c = CharState{};
        c.font = m_defaultFont;
    } else if (name == "b")
        c.bold = on;
    else if (name == "i")
        c.italic = on;
    else if (underlines.contains(name))
        c.underline = on;
    else if (name == "ulnone")
        c.underline = false;
    else if (name == "strike" || name == "striked")
        c.strike = on;
    else if (name == "v")
        c.hidden = on;
    else if (name == "super")
        c.vertical = 1;
    else if (name == "sub")
        c.vertical = -1;
    else if (name == "nosupersub")
        c.vertical = 0;
    else if (name == "f" && hasParam)
        c.font = param;
    else if (name == "fs")
        c.halfPoints = (hasParam && param > 0) ? qMin(param, 3276) : 24;
    else if (name == "cf")
        c.color = param;
    else if (name == "cb" || name == "highlight" || name == "chcbpat")
        c.background = param;
    else
        return false;
    return true;
}

bool RtfReader::paragraphWord(const QByteArray& name, int param)
{
    // \pard restores every paragraph default, list membership included; an \ls below 1 means no
    // list and \ilvl is held within 0..8.
    ParaState& p = top().para;
    if (name == "pard")
        p = ParaState{};
    else if (name == "ql")
        p.alignment = Qt::AlignLeft;
    else if (name == "qr")
        p.alignment = Qt::AlignRight;
    else if (name == "qc")
        p.alignment = Qt::AlignHCenter;
    else if (name == "qj" || name == "qd")
        p.alignment = Qt::AlignJustify;
    else if (name == "li")
        p.leftIndent = clampTwips(param);
    else if (name == "ri")
        p.rightIndent = clampTwips(param);
    else if (name == "fi")
        p.firstIndent = clampTwips(param);
    else if (name == "sb")
        p.spaceBefore = clampTwips(param);
    else if (name == "sa")
        p.spaceAfter = clampTwips(param);
    else if (name == "ls")
        p.listId = qMax(0, param);
    else if (name == "ilvl")
        p.listLevel = qBound(0, param, 8);
    else
        return false;
    return true;
}

bool RtfReader::specialCharacterWord(const QByteArray& name, int)
{
    // \cell and \nestcell become tabs and \row ends a paragraph, so a table reads as tab-separated
    // lines; \line is U+2028, a break inside the paragraph.
    static const QHash<QByteArray, char16_t> characters = {
        {"line", 0x2028}, {"tab", '\t'}, {"cell", '\t'}, {"nestcell", '\t'},
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D}, {"zwnj", 0x200C}};
    if (name == "par" || name == "sect" || name == "page" || name == "row" || name == "nestrow") {
        // A mark ends a paragraph only in body text; inside a list marker it is consumed without
        // effect.
        if (top().destination == Destination::Text)
            endParagraph();
        return true;
    }
    const auto it = characters.constFind(name);
    if (it == characters.cend())
        return false;
    emitChar(*it);
    return true;
}

void RtfReader::fontTableWord(const QByteArray& name, int param)
{
    if (name == "f") {
        // A new \f first stores the previous entry, for tables whose entries lack a closing ';'.
        commitFont();
        m_fontNumber = param;
        m_fontEntry = FontEntry{};
        m_fontName.clear();
    } else if (name == "fcharset") {
        m_fontEntry.codepage = RtfCodepage::fromCharset(param, 0);
    } else if (name == "cpg") {
        m_fontEntry.codepage = param;
    } else if (name == "froman") {
        m_fontEntry.hint = QFont::Serif;
    } else if (name == "fswiss") {
        m_fontEntry.hint = QFont::SansSerif;
    } else if (name == "fmodern") {
        m_fontEntry.hint = QFont::Monospace;
    } else if (name == "fscript") {
        m_fontEntry.hint = QFont::Cursive;
    } else if (name == "fdecor") {
        m_fontEntry.hint = QFont::Decorative;
    }
}

void RtfReader::controlSymbol(char c)
{
    if (top().destination == Destination::Skip)
        return;
    if (c == '*') {
        // \* is noted even while a fallback is pending and does not use one up.
        top().starred = true;
        return;
    }
    if (consumeFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        emitChar(char16_t(c));
        break;
    case '~':
        emitChar(0x00A0);
        break;
    case '-':
        emitChar(0x00AD);
        break;
    case '_':
        emitChar(0x2011);
        break;
    default: // \| \: and unknown symbols carry no text
        break;
    }
}

bool RtfReader::consumeFallback()
{
    // True while fallback characters remain; the caller then drops its token.
    if (m_fallbackLeft <= 0)
        return false;
    --m_fallbackLeft;
    return true;
}

void RtfReader::emitBytes(const QByteArray& bytes)
{
    State& s = top();
    if (s.starred) { // text straight after \* : an unknown destination
        s.destination = Destination::Skip;
        return;
    }
    switch (s.destination) {
    case Destination::Text: {
        if (s.chr.hidden)
            return;
        startRun();
        const int codepage = currentCodepage();
        // Bytes of one code page wait together so a multibyte character split over several \'xx
        // escapes decodes whole; a code page change first decodes what waited with the old one.
        if (!m_bytes.isEmpty() && codepage != m_bytesCodepage) {
            m_text += RtfCodepage::decode(m_bytes, m_bytesCodepage);
            m_bytes.clear();
        }
        m_bytesCodepage = codepage;
        m_bytes += bytes;
        return;
    }
    case Destination::ListMarker:
        m_marker += RtfCodepage::decode(bytes, currentCodepage());
        return;
    case Destination::FontTable: {
        // Names decode with the entry's own code page, else the document's; each ';' ends a name
        // and stores the entry, so "Arial;" stores "Arial".
        const int codepage = m_fontEntry.codepage ? m_fontEntry.codepage : m_documentCodepage;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= bytes.size(); ++i) {
            if (i == bytes.size() || bytes[i] == ';') {
                m_fontName += RtfCodepage::decode(bytes.mid(from, i - from), codepage);
                if (i < bytes.size())
                    commitFont();
                from = i + 1;
            }
        }
        return;
    }
    case Destination::ColorTable:
        for (const char b : bytes) {
            if (b != ';')
                continue;
            // An entry with no component before its ';' is automatic, so a leading ';' makes index
            // 0 automatic.
            if (m_red < 0 && m_green < 0 && m_blue < 0)
                m_colors.append(std::nullopt); // "auto": the box's own colour
            else
                m_colors.append(QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    default:
        return;
    }
}

void RtfReader::emitChar(char16_t c)
{
    c = RtfCodepage::fromPrivateArea(c);
    const Destination d = top().destination;
    if (d == Destination::Text) {
        if (top().chr.hidden)
            return;
        startRun();
        // Waiting bytes are decoded first, so characters keep their order.
        if (!m_bytes.isEmpty()) {
            m_text += RtfCodepage::decode(m_bytes, m_bytesCodepage);
            m_bytes.clear();
        }
        m_text.append(QChar(c));
    } else if (d == Destination::ListMarker) {
        m_marker.append(QChar(c));
    } else if (d == Destination::FontTable) {
        if (c == ';')
            commitFont();
        else
            m_fontName.append(QChar(c));
    } else if (d == Destination::ColorTable && c == ';') {
        emitBytes(";");
    }
}

void RtfReader::commitFont()
{
    if (m_fontNumber < 0)
        return;
    m_fontEntry.family = m_fontName.trimmed();
    static const QStringList symbolFonts = {"Symbol", "Wingdings", "Wingdings 2", "Wingdings 3", "Webdings"};
    // The Symbol code page also keeps charFormat from applying these families.
    if (symbolFonts.contains(m_fontEntry.family, Qt::CaseInsensitive))
        m_fontEntry.codepage = RtfCodepage::Symbol;
    m_fonts.insert(m_fontNumber, m_fontEntry);
    m_fontNumber = -1;
    m_fontName.clear();
}

int RtfReader::currentCodepage() const
{
    const auto it = m_fonts.constFind(top().chr.font);
    const int codepage = it != m_fonts.cend() ? it->codepage : 0;
    return codepage ? codepage : m_documentCodepage;
}

// Text is gathered in runs of one formatting, so that a document of many
// control words still becomes a few fragments.
void RtfReader::startRun()
{
    // Any change in any field of the character state flushes the gathered text with its old
    // format.
    if (top().chr == m_textState)
        return;
    flushText();
    m_textState = top().chr;
}

QTextCharFormat RtfReader::charFormat(const CharState& c) const
{
    QTextCharFormat f;
    const auto font = m_fonts.constFind(c.font);
    if (font != m_fonts.cend() && !font->family.isEmpty() && font->codepage != RtfCodepage::Symbol) {
        f.setFontFamilies(QStringList{font->family});
        f.setFontStyleHint(font->hint);
    }
    // Half points to points: 24 gives 12 pt.
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (c.vertical != 0)
        f.setVerticalAlignment(c.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    // Indexes outside the table or naming an automatic entry leave the colour unset; background
    // index 0 means none, unlike foreground.
    if (c.color >= 0 && c.color < m_colors.size() && m_colors[c.color])
        f.setForeground(*m_colors[c.color]);
    if (c.background > 0 && c.background < m_colors.size() && m_colors[c.background])
        f.setBackground(*m_colors[c.background]);
    return f;
}

void RtfReader::ensureBlock()
{
    if (!m_pendingBreak)
        return;
    m_cursor.insertBlock(QTextBlockFormat(), charFormat(top().chr));
    m_pendingBreak = false;
    ++m_pieces;
}

void RtfReader::flushText()
{
    if (!m_bytes.isEmpty()) {
        m_text += RtfCodepage::decode(m_bytes, m_bytesCodepage);
        m_bytes.clear();
    }
    // Empty text opens no block, so formatting words alone never add a paragraph.
    if (m_text.isEmpty())
        return;
    ensureBlock();
    m_cursor.insertText(m_text, charFormat(m_textState));
    m_text.clear();
    ++m_pieces;
}

// Gives the paragraph just read its format and list; the next paragraph's
// block is only opened when text follows, so a final mark adds no empty line.
void RtfReader::endParagraph()
{
    // Opening the pending block first gives an empty paragraph its own line: in "\par\par" the
    // second mark opens and formats an empty block.
    ensureBlock();
    flushText();
    const ParaState& p = top().para;
    QTextBlockFormat format;
    format.setAlignment(p.alignment);
    // Negative right indent and spacing become 0; the first-line indent keeps its sign, so hanging
    // indents survive.
    format.setRightMargin(pixels(qMax(0, p.rightIndent)));
    format.setTopMargin(pixels(qMax(0, p.spaceBefore)));
    format.setBottomMargin(pixels(qMax(0, p.spaceAfter)));
    // An \ls paragraph is listed only when its marker text yields a style; a \pn style alone is
    // enough.
    const bool listed = (p.listId > 0 && lookOfMarker(m_marker)) || p.pnStyle != 0;
    if (!listed) { // a list item's indent comes from its list
        format.setLeftMargin(pixels(qMax(0, p.leftIndent)));
        format.setTextIndent(pixels(p.firstIndent));
    }
    m_cursor.setBlockFormat(format);
    if (!listed || !applyList(p)) {
        // A marker without a list it belongs to is shown as the writer wrote it.
        if (!m_marker.trimmed().isEmpty())
            QTextCursor(m_cursor.block()).insertText(m_marker, charFormat(top().chr));
        // Numbering of older writers' lists starts again after a plain paragraph.
        for (auto it = m_lists.begin(); it != m_lists.end();)
            it = it.key() < 0 ? m_lists.erase(it) : std::next(it);
    }
    m_marker.clear();
    m_pendingBreak = true;
}

bool RtfReader::applyList(const ParaState& p)
{
    const int level = p.listId > 0 ? p.listLevel : p.pnLevel;
    // \ls2\ilvl1 gives 2*16+1 = 33; \pn levels 0..8 give -1..-9, and \ls keys start at 16, so the
    // two kinds never meet.
    const qint64 key = p.listId > 0 ? qint64(p.listId) * 16 + level : -1 - level;
    if (QTextList* list = m_lists.value(key)) {
        list->add(m_cursor.block());
        return true;
    }
    ListLook look;
    // The marker's look wins over the \pn style; with neither, no list is made.
    if (const auto fromMarker = lookOfMarker(m_marker))
        look = *fromMarker;
    else if (p.pnStyle != 0)
        look.style = QTextListFormat::Style(p.pnStyle);
    else
        return false;
    QTextListFormat format;
    format.setStyle(look.style);
    // Indent is one more than the level, so level 0 is indented once.
    format.setIndent(level + 1);
    // In Qt's enum the numbered styles sit at or below ListDecimal, so only they take the marker's
    // prefix and suffix.
    if (look.style <= QTextListFormat::ListDecimal) {
        format.setNumberPrefix(look.prefix);
        format.setNumberSuffix(look.suffix);
    }
    m_lists.insert(key, m_cursor.createList(format));
    return true;
}
