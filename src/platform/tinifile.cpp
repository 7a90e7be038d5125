/*
 * Reads and edits an INI file as a list of sections made of text lines, so comments, blank lines
 * and order survive a rewrite. Reads go through Inspect and edits through Modify; each loads the
 * whole file anew, and Modify saves it when something changed. Between BeginUpdate and the
 * matching outermost EndUpdate both work on one content in memory instead, so reads see edits that
 * are not yet on disk. A file that exists but cannot be opened reads as empty and refuses edits.
 */
#include "platform/tinifile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

#include "platform/cp1250codec.h"
#include "platform/formatfloat.h"
#include "platform/safewrite.h"
#include "platform/textparsing.h"

namespace {

// Compares without trimming; the public methods trim the names they are given, and parsing trims
// those from the file.
bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// A "]" would end the name early when read back: "a]b" would return as "a".
bool IsStorableSection(const QString& name)
{
    return !name.isEmpty() && !HasLineBreak(name) && !name.contains(QLatin1Char(']'));
}

// Each refused form would be read back as something else: "=" would cut the key short, a leading
// "[" would start a section and a leading ";" a comment.
bool IsStorableKey(const QString& name)
{
    return !name.isEmpty() && !HasLineBreak(name) && !name.contains(QLatin1Char('='))
        && !name.startsWith(QLatin1Char('[')) && !name.startsWith(QLatin1Char(';'));
}

QString OneLine(QString value)
{
    // The pair goes first, so that a Windows line break becomes one space and not two.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// Valid UTF-8 (a byte order mark is dropped) or else Windows-1250.
QString DecodeIniText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // hasError is meaningful after decode has run, so the order of these steps matters. Save
    // writes UTF-8, so a Windows-1250 file changes its encoding with the first save.
    return utf8.hasError() ? DecodeCp1250(bytes) : text;
}

// One line of the file. The text is written back as it stands, so lines that no edit touches keep
// their spacing.
struct TIniLine {
    QString text;
    QString key; // trimmed key as spelled in the file; empty for other lines

    static TIniLine Parse(const QString& text)
    {
        TIniLine line{text, QString()};
        const QString trimmed = text.trimmed();
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        // With "=" past the first position of the trimmed line, the key has at least one visible
        // character. IsKey relies on this: a line such as "=5" is kept but has no key.
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';')) && !trimmed.startsWith(QLatin1Char('[')))
            line.key = trimmed.left(eq).trimmed();
        return line;
    }
    static TIniLine Make(const QString& key, const QString& value)
    {
        return TIniLine{key + QLatin1Char('=') + value, key};
    }
    bool IsKey() const { return !key.isEmpty(); }
    // Splits at the first "=", so "a=b=c" has the value "b=c". Meaningful for key lines alone.
    QString Value() const { return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed(); }
};

struct TIniSection {
    QString name;
    // Kept as spelled, so text after the "]" survives a save.
    QString header; // empty for the lines before the first section
    std::vector<TIniLine> lines;

    // Position of the first line with this key, or -1.
    qsizetype IndexOf(const QString& key) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].IsKey() && SameName(lines[i].key, key))
                return static_cast<qsizetype>(i);
        }
        return -1;
    }
    // The pointer is valid until a line is added to or removed from the section.
    const TIniLine* Find(const QString& key) const
    {
        const qsizetype i = IndexOf(key);
        return i < 0 ? nullptr : &lines[static_cast<std::size_t>(i)];
    }
    TIniLine* Find(const QString& key)
    {
        const qsizetype i = IndexOf(key);
        return i < 0 ? nullptr : &lines[static_cast<std::size_t>(i)];
    }
    // The lines of the section's keys in file order, the first of equal keys.
    std::vector<const TIniLine*> DistinctKeys() const
    {
        std::vector<const TIniLine*> keys;
        for (const TIniLine& line : lines) {
            // A line counts when the search for its own key ends at that very line; later
            // duplicates find an earlier one and drop out. Listings thus show the same line that
            // Find uses.
            if (line.IsKey() && IndexOf(line.key) == &line - lines.data())
                keys.push_back(&line);
        }
        return keys;
    }
    // After the last line that is not blank, so the blank lines that
    // separate sections stay below the new key.
    void Append(TIniLine line)
    {
        // If all lines are blank, the new key lands directly below the header.
        auto at = lines.end();
        while (at != lines.begin() && (at - 1)->text.trimmed().isEmpty())
            --at;
        lines.insert(at, std::move(line));
    }
};

// No value means the line is not a header, which differs from an empty name as in "[]".
std::optional<QString> SectionName(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // A missing "]" is tolerated: a length of -1 takes the rest, so "[Main" is named "Main".
    // Otherwise the length leaves out both brackets.
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

} // namespace

// The parsed file: the lines before the first section, then the sections.
class TIniFile::TContent {
public:
    static TContent Load(const QString& fileName)
    {
        TContent content;
        QFile file(fileName);
        // A missing file counts as readable and empty, so the first write can create it.
        if (!file.exists())
            return content;
        if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly)) {
            // Marks the content so that Modify refuses it; saving would otherwise replace an
            // existing file with little more than the new key.
            content.readable_ = false;
            return content;
        }
        content.Parse(DecodeIniText(file.readAll()));
        return content;
    }

    bool Readable() const { return readable_; }

    // Ends each line, the last one too, with the one line ending chosen by Parse, so mixed endings
    // become uniform.
    bool Save(const QString& fileName) const
    {
        QString text;
        for (const TIniSection& section : sections_) {
            if (!section.header.isEmpty())
                text += section.header + eol_;
            for (const TIniLine& line : section.lines)
                text += line.text + eol_;
        }
        return WriteFileSafely(fileName, text.toUtf8());
    }

    const TIniSection* Find(const QString& name) const
    {
        const std::size_t i = IndexOf(name);
        // Position 0 stands for "none" here, so the nameless lines cannot be reached by name.
        return i == 0 ? nullptr : &sections_[i];
    }
    TIniSection* Find(const QString& name)
    {
        const std::size_t i = IndexOf(name);
        return i == 0 ? nullptr : &sections_[i];
    }

    // A new section goes at the end, after a blank line unless the file is
    // empty or already ends in one.
    TIniSection& FindOrAdd(const QString& name)
    {
        // The returned reference holds until the next section is added or erased.
        if (TIniSection* found = Find(name))
            return *found;
        if (!EndsBlankOrEmpty())
            sections_.back().lines.push_back(TIniLine::Parse(QString()));
        sections_.push_back(TIniSection{name, QLatin1Char('[') + name + QLatin1Char(']'), {}});
        return sections_.back();
    }

    // Removes the header with all its lines, comments included. Where a name occurs twice the
    // first section goes, and later lookups find the second.
    bool Erase(const QString& name)
    {
        const std::size_t i = IndexOf(name);
        if (i == 0)
            return false;
        sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }

    QStringList SectionNames() const
    {
        QStringList names;
        for (std::size_t i = 1; i < sections_.size(); ++i) {
            if (!names.contains(sections_[i].name, Qt::CaseInsensitive))
                names.append(sections_[i].name);
        }
        return names;
    }

private:
    // The nameless section exists from the start and Erase cannot remove it. IndexOf needs it to
    // use 0 as "none", and the calls to sections_.back() need it for an empty file.
    TContent() : sections_(1) {}

    // Position of the first section of this name; 0 (the nameless lines
    // before the first section, which never match) when there is none.
    std::size_t IndexOf(const QString& name) const
    {
        for (std::size_t i = 1; i < sections_.size(); ++i) {
            if (SameName(sections_[i].name, name))
                return i;
        }
        return 0;
    }

    bool EndsBlankOrEmpty() const
    {
        const TIniSection& last = sections_.back();
        // Without lines, just the nameless section counts as empty; a bare header at the end of
        // the file still needs a blank line after it.
        if (last.lines.empty())
            return last.header.isEmpty();
        return last.lines.back().text.trimmed().isEmpty();
    }

    void Parse(const QString& text)
    {
        // A single CRLF is enough to choose CRLF, as is a text without any line feed, such as an
        // empty file.
        eol_ = text.contains(QLatin1String("\r\n")) || !text.contains(QLatin1Char('\n'))
            ? QStringLiteral("\r\n")
            : QStringLiteral("\n");
        QStringList lines = text.split(QLatin1Char('\n'));
        // A final line feed leaves an empty last piece; kept, it would add a blank line with each
        // save. Empty text also splits into one such piece and ends up with no lines.
        if (lines.last().isEmpty())
            lines.removeLast();
        for (QString& line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // The last section collects the lines that follow it; before the first header that is
            // the nameless one.
            if (const std::optional<QString> name = SectionName(line))
                sections_.push_back(TIniSection{*name, line, {}});
            else
                sections_.back().lines.push_back(TIniLine::Parse(line));
        }
    }

    std::vector<TIniSection> sections_;
    QString eol_ = QStringLiteral("\r\n");
    bool readable_ = true;
};

TIniFile::TIniFile(const QString& fileName) : fileName_(fileName) {}

TIniFile::~TIniFile() = default;

// Outside a batch the content dies on return, so query must return values, not pointers into it.
// The cast gives it the same const view in both cases.
template <typename Query>
auto TIniFile::Inspect(Query&& query) const
{
    if (batch_)
        return query(static_cast<const TContent&>(*batch_));
    const TContent content = TContent::Load(fileName_);
    return query(content);
}

// change edits the content and tells whether anything changed. Outside a
// batch the file is written only then; a failed write leaves it as it was,
// and the next operation reads it again.
template <typename Change>
bool TIniFile::Modify(Change&& change)
{
    // In a batch true means the edit was accepted in memory; whether it reaches the disk is told
    // by EndUpdate.
    if (batch_) {
        if (!batch_->Readable()) {
            batchRefused_ = true;
            return false;
        }
        // change stands first because || would skip it once the batch is dirty.
        batchDirty_ = change(*batch_) || batchDirty_;
        return true;
    }
    TContent content = TContent::Load(fileName_);
    if (!content.Readable())
        return false;
    // An edit that changes nothing succeeds without writing, so true does not mean that something
    // was changed.
    return !change(content) || content.Save(fileName_);
}

QString TIniFile::ReadString(const QString& section, const QString& ident,
                             const QString& defaultValue) const
{
    return Inspect([&](const TContent& content) {
        const TIniSection* found = content.Find(section.trimmed());
        const TIniLine* line = found ? found->Find(ident.trimmed()) : nullptr;
        // The default is for a missing section or key; a line "key=" gives an empty text instead.
        return line ? line->Value() : defaultValue;
    });
}

// A missing key reads as empty text, which fails to parse and so yields the default, as does any
// text that is not an integer. Hexadecimal values such as "$10" are accepted.
int32_t TIniFile::ReadInteger(const QString& section, const QString& ident, int32_t defaultValue) const
{
    return StrToIntDef(ReadString(section, ident, QString()), defaultValue);
}

double TIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    // Parses with the current regional settings, so the file's decimal separator has to match
    // them.
    return StrToFloatDef(ReadString(section, ident, QString()), defaultValue);
}

// Any integer but 0 is true. A word such as "true" is not an integer and gives the default.
bool TIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    const QString sectionName = section.trimmed();
    const QString key = ident.trimmed();
    // Checked before anything is loaded, so a refused name leaves file and batch untouched.
    if (!IsStorableSection(sectionName) || !IsStorableKey(key))
        return false;
    const QString text = OneLine(value);
    return Modify([&](TContent& content) {
        TIniSection& target = content.FindOrAdd(sectionName);
        // An existing line keeps its place and the spelling of its key, but spacing around "=" is
        // lost. An equal value still counts as a change and is saved.
        if (TIniLine* line = target.Find(key))
            *line = TIniLine::Make(line->key, text);
        else
            target.Append(TIniLine::Make(key, text));
        return true;
    });
}

bool TIniFile::WriteInteger(const QString& section, const QString& ident, int32_t value)
{
    return WriteString(section, ident, QString::number(value));
}

bool TIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    return WriteString(section, ident, FloatToStr(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    return WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    return Inspect([&](const TContent& content) {
        QStringList keys;
        if (const TIniSection* found = content.Find(section.trimmed())) {
            for (const TIniLine* line : found->DistinctKeys())
                keys.append(line->key);
        }
        return keys;
    });
}

QStringList TIniFile::ReadSections() const
{
    return Inspect([](const TContent& content) { return content.SectionNames(); });
}

// Rebuilds each entry from the trimmed key and value, so " a = 1 " is listed as "a=1".
QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    return Inspect([&](const TContent& content) {
        QStringList values;
        if (const TIniSection* found = content.Find(section.trimmed())) {
            for (const TIniLine* line : found->DistinctKeys())
                values.append(line->key + QLatin1Char('=') + line->Value());
        }
        return values;
    });
}

// Tells whether the section has keys: one with just a header or comments counts as absent here,
// though ReadSections lists it.
bool TIniFile::SectionExists(const QString& section) const
{
    return !ReadSection(section).isEmpty();
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    return ReadSection(section).contains(ident.trimmed(), Qt::CaseInsensitive);
}

// True also when there was no such section, since Modify treats an edit without effect as success.
bool TIniFile::EraseSection(const QString& section)
{
    return Modify([&](TContent& content) { return content.Erase(section.trimmed()); });
}

bool TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    return Modify([&](TContent& content) {
        TIniSection* found = content.Find(section.trimmed());
        // -1 covers both a missing section and a missing key.
        const qsizetype i = found ? found->IndexOf(ident.trimmed()) : -1;
        if (i < 0)
            return false;
        // Removes one line; if the key occurs again further down, that line becomes the one that
        // is read.
        found->lines.erase(found->lines.begin() + i);
        return true;
    });
}

void TIniFile::BeginUpdate()
{
    // Just the outermost call loads the file; nested ones share its content and its flags.
    if (batchDepth_++ == 0) {
        batch_ = std::make_unique<TContent>(TContent::Load(fileName_));
        batchDirty_ = false;
        batchRefused_ = false;
    }
}

bool TIniFile::EndUpdate()
{
    // An inner call leaves saving to the outermost one, and a call without a matching BeginUpdate
    // does nothing; both return true.
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return true;
    // Taking the content out first ends the batch whatever happens next. If saving fails, its
    // edits are gone and later calls read the file again.
    const std::unique_ptr<TContent> content = std::move(batch_);
    if (batchRefused_)
        return false;
    return !batchDirty_ || content->Save(fileName_);
}

// Keeps a pointer to the file object, which must outlive the batch.
TIniFile::TBatch::TBatch(TIniFile& ini) : ini_(&ini)
{
    ini_->BeginUpdate();
}

// Leaving the scope without Commit still saves, also when an exception is on its way, but the
// result is lost. Call Commit to learn of a failure.
TIniFile::TBatch::~TBatch()
{
    if (open_)
        ini_->EndUpdate();
}

bool TIniFile::TBatch::Commit()
{
    if (!open_)
        return true;
    // Cleared before ending the update, so the destructor or a second Commit does not lower the
    // depth again.
    open_ = false;
    return ini_->EndUpdate();
}
