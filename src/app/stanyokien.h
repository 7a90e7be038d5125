// The core state of the open windows. Where model code writes into a
// window's controls, the controls' state lives in a record of the window's
// class (grids, texts, lists) that exists exactly while the window is open:
// the window opens it when it is created and closes it when it goes, tests
// do the same without a window. "Is the window open" is then a question of
// this registry, and model code that finds no record leaves the window
// alone.
//
// One record per class at a time. Records are shared, so a view bound to one
// of their grids can tell when the record is gone (UdzialSiatki).
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/tstringgrid.h"

class TStanOkna : public std::enable_shared_from_this<TStanOkna> {
public:
    virtual ~TStanOkna();
    TStanOkna(const TStanOkna&) = delete;
    TStanOkna& operator=(const TStanOkna&) = delete;

    // The class name of the window, as the registry knows it ("TFormZasoby").
    const QString& ClassName() const { return className_; }

    // The window's grids, found by the names of its controls; nullptr for
    // a name it does not have.
    TStringGrid* Siatka(const QString& nazwa) const;
    const std::vector<TStringGrid*>& Siatki() const { return siatki_; }
    // A pointer to one of this record's grids that keeps the record alive
    // while it is held; views keep it weakly.
    std::shared_ptr<TStringGrid> UdzialSiatki(TStringGrid& siatka);

protected:
    explicit TStanOkna(const QString& className);
    // The grids named for look-ups; each keeps its own name.
    void DodajSiatki(std::initializer_list<TStringGrid*> siatki);

private:
    QString className_;
    std::vector<TStringGrid*> siatki_;
};

// The open record of this class name, or nullptr.
TStanOkna* OknoKlasy(const QString& className);
// Whether a window of this class is open; the name matches exactly.
bool JestForma(const QString& className);
// Closes every record (model close, tests).
void ZamknijWszystkieOkna();
// Closes every record but those of the classes named, the last opened
// first.
void ZamknijOknaOprocz(const QStringList& klasy);

// Filled by the windowed program: shows (creating when needed) the window
// of a record that core code opened and wants seen. Empty headless.
std::function<void(TStanOkna&)>& PokazOknoHook();
// The same for hiding it; the record stays open. Empty headless.
std::function<void(TStanOkna&)>& UkryjOknoHook();

namespace stanyokien_detail {
void Dodaj(std::shared_ptr<TStanOkna> okno);
void Usun(const QString& className);
} // namespace stanyokien_detail

// The open record of window class T, or nullptr while it is closed.
template <class T>
T* Okno()
{
    return dynamic_cast<T*>(OknoKlasy(QString::fromLatin1(T::kKlasa)));
}

// Opens the record of window class T unless it is open; returns it.
template <class T>
T& OtworzOkno()
{
    if (T* okno = Okno<T>())
        return *okno;
    auto okno = std::make_shared<T>();
    T& wynik = *okno;
    stanyokien_detail::Dodaj(std::move(okno));
    return wynik;
}

// Closes the record of window class T; nothing when it is closed.
template <class T>
void ZamknijOkno()
{
    stanyokien_detail::Usun(QString::fromLatin1(T::kKlasa));
}
