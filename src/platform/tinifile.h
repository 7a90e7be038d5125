// INI files as the settings code expects them: "[Section]" headers and
// "key=value" lines; section and key names are case-insensitive and may
// contain spaces; values are kept raw and read with surrounding blanks
// trimmed; Booleans are written "1"/"0".
//
// Every write goes straight to the file (through WriteFileSafely, so a failed
// write leaves the previous file intact) and every read looks at the file as
// it is now, so two objects on one file never disagree. A TBatch groups many
// writes into one file write.
//
// The file keeps its sections, keys, their order and spelling, comments (";"
// lines) and blank lines; a new key goes at the end of its section, a new
// section at the end of the file. Text is read as UTF-8 when the bytes are
// valid UTF-8, else as Windows-1250, and written as UTF-8 without a byte
// order mark. Lines are read ending in LF or CRLF and written with the ending
// the file already used; a new file gets CRLF, as other tools read it like a
// Windows INI file.
//
// A missing file reads as empty. A file that exists but cannot be read also
// reads as empty, and every write to it fails rather than replace it.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TIniFile {
public:
    explicit TIniFile(const QString& fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return fileName_; }

    // The trimmed value; defaultValue when the key is missing. A key present
    // with an empty value reads as empty.
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives
    // defaultValue.
    int32_t ReadInteger(const QString& section, const QString& ident, int32_t defaultValue) const;
    // A real in the regional number format; defaultValue when unreadable.
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const;
    // True for any non-zero integer; defaultValue when not an integer.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;

    // Each returns false when the file could not be written (it is then left
    // as it was) or a name cannot be stored: empty, or with a line break, a
    // "]" in a section name, an "=" in a key or a key beginning with "[" or
    // ";". Line breaks inside a value are written as spaces.
    bool WriteString(const QString& section, const QString& ident, const QString& value);
    bool WriteInteger(const QString& section, const QString& ident, int32_t value);
    // In the regional number format, shortest text of 15 significant digits.
    bool WriteFloat(const QString& section, const QString& ident, double value);
    bool WriteBool(const QString& section, const QString& ident, bool value);

    // Key names of a section in file order, as spelled in the file.
    QStringList ReadSection(const QString& section) const;
    // Section names in file order.
    QStringList ReadSections() const;
    // "key=value" for each key of a section.
    QStringList ReadSectionValues(const QString& section) const;
    // True when the section has at least one key (an empty "[Section]" does
    // not count), as the settings code has always assumed.
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;

    // Remove a whole section (header, keys, comments) or one key. Removing
    // what is not there succeeds without touching the file.
    bool EraseSection(const QString& section);
    bool DeleteKey(const QString& section, const QString& ident);

    // Between BeginUpdate and the matching EndUpdate (they nest) writes stay
    // in memory and reads see them; EndUpdate writes the file once and
    // returns false when that failed, in which case the batch's writes are
    // lost and the file is as it was. Writes inside a batch return true
    // unless a name is refused or the file is unreadable.
    void BeginUpdate();
    bool EndUpdate();

    // Scope guard of a batch: Commit ends it and reports the write; the
    // destructor ends it when Commit was not called.
    class TBatch {
    public:
        explicit TBatch(TIniFile& ini);
        ~TBatch();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;
        bool Commit();

    private:
        TIniFile* ini_;
        bool open_ = true;
    };

private:
    class TContent;

    template <typename Query>
    auto Inspect(Query&& query) const;
    template <typename Change>
    bool Modify(Change&& change);

    QString fileName_;
    int batchDepth_ = 0;
    bool batchDirty_ = false;
    // A write inside the batch was refused: the batch must not report success.
    bool batchRefused_ = false;
    std::unique_ptr<TContent> batch_;
};
