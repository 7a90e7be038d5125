// The model-generator window ("Tworzenie nowego modelu środowiska
// produkcyjnego "): the sizes of a random production model and the ranges
// of its values. Settings edits write the central object's generator
// settings; the count edits only check their range and are read by
// "Utwórz", which builds the model. Every edit is checked when the planner
// leaves it and again by "Utwórz", never while typing: a text it cannot
// take is replaced by the value in force, and the planner is told. Freed
// on close.
#pragma once
#include <QWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class TO_S;
struct Ustawienia_Generator;

class TForm_generator : public QWidget {
    Q_OBJECT
public:
    explicit TForm_generator(QWidget* parent = nullptr);

    // O_S.UaktualnijOknoGeneratora: every settings control filled from the
    // central object (filling an edit runs its change handler).
    void UaktualnijOknoGeneratora();
    // "Utwórz": hidden, the model built from the counts, the first pages of
    // the open windows selected.
    void Button1Click();
    // "?": the help text in an information box.
    void Button8Click();

    // The help text of "?".
    static QString TekstPomocy();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Edit(QGridLayout* siatka, int wiersz, int kolumna, const char* nazwa, const QString& tekst);
    QCheckBox* Pole(QGridLayout* siatka, int wiersz, const char* nazwa, const QString& napis, bool zaznaczone,
                    std::function<void(bool)> zmiana);
    QButtonGroup* Grupa(QGridLayout* siatka, int wiersz, const char* nazwa, const QString& tytul,
                        const QStringList& pozycje, int pozycja, std::function<void(int)> klikniecie);
    // A check of one edit: empty when its text stands, else the line that
    // tells the planner what was typed and what is in force now (the edit
    // then shows it).
    using TKontrola = std::function<QString()>;
    // Checks the edit when the planner leaves it; "Utwórz" checks it too.
    void Kontroluj(QLineEdit* edit, TKontrola kontrola);
    // Every edit checked, in the window's order, with one message for all
    // the replaced texts; true when none was replaced.
    bool SprawdzEdity();
    // A count edit accepts values in [min, max] and otherwise shows the
    // default text; unreadable text counts as the current count.
    void Licznik(QLineEdit* edit, const QString& opis, int min, int max, const char* domyslny,
                 uint16_t TO_S::*biezaca);
    // The maximum operations: never below the minimum edit's value, else
    // as a count in 1..100.
    QString KontrolaMaksOperacji(const QString& opis);
    // A settings edit writes its field (the default when the text is not an
    // integer); a replaced text shows the value written.
    void Ustawienie(QLineEdit* edit, const QString& opis, int32_t Ustawienia_Generator::*pole, int32_t domyslna);
    void UtworzLiczniki(QGridLayout* siatka);
    void UtworzUstawienia(QGridLayout* siatka);
    void WybierzPierwszeStrony();

    QLineEdit* Edit_LStanowisk = nullptr;
    QLineEdit* Edit_LGrupPracownikow = nullptr;
    QLineEdit* Edit_LPracownikow = nullptr;
    QLineEdit* Edit_LProcesow = nullptr;
    QLineEdit* Edit_LOperacjiMin = nullptr;
    QLineEdit* Edit_LOperacji = nullptr;
    QLineEdit* Edit_LZlecen = nullptr;
    QButtonGroup* RadioGroup_rodzajPrzeplywu = nullptr;
    QButtonGroup* RadioGroup_SchedulingStrategy = nullptr;
    QButtonGroup* RadioGroup_Generator_LiczbaZmian8h = nullptr;
    QCheckBox* CheckBox_Generator_UtworzKalendarz = nullptr;
    std::vector<TKontrola> kontrole_;
};

// Creates the generator window with the main window as its popup parent.
QWidget* UtworzForm_generator(QWidget* glowne);
