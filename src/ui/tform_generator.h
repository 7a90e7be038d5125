// The model-generator window ("Tworzenie nowego modelu środowiska
// produkcyjnego "): the sizes of a random production model and the ranges
// of its values. Settings edits write the central object's generator
// settings on every change; the count edits only check their range and are
// read by "Utwórz", which builds the model. Freed on close.
#pragma once
#include <QWidget>
#include <functional>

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
    // A count edit accepts values in [min, max] and otherwise shows the
    // default text; unreadable text counts as the current count.
    void Licznik(QLineEdit* edit, int min, int max, const char* domyslny, uint16_t TO_S::*biezaca);
    // A settings edit writes its field (the default when the text is not an
    // integer) and, when rewritten, shows the value written.
    void Ustawienie(QLineEdit* edit, int32_t Ustawienia_Generator::*pole, int32_t domyslna, bool przepisz);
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
};

// Creates the generator window with the main window as its popup parent.
QWidget* UtworzForm_generator(QWidget* glowne);
