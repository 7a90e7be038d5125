// The lines of a Windows-1250 text file, ended by CR LF or by LF alone, read
// one after another as the LEKIN and JQ readers walk them.
#pragma once
#include <QString>
#include <stdexcept>

// A line wanted beyond the file's end, or a file that cannot be opened.
class EBladLinii : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TLiniePliku {
public:
    // The whole file; throws EBladLinii when it cannot be read.
    explicit TLiniePliku(const QString& plik);

    bool Koniec() const { return pozycja_ >= tekst_.size(); }
    // The next line without its ending; throws EBladLinii at the end.
    QString Nastepna();

private:
    QString tekst_;
    qsizetype pozycja_ = 0;
};
