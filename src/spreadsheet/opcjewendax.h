// The choices of the three panels of the client tab "Wendax", as the tab's
// controls leave them: the imports and the reports read them from here, so
// they run without the window. Radio groups hold the index of the item
// chosen, edits their text as typed.
#pragma once
#include <QString>
#include <cstdint>

struct TOpcjeWendax {
    // "Wendax projekt 1 - analiza obciążenia baza 2012"
    int32_t RadioGroup1 = 0; // "Grupy stanowisk"
    int32_t RadioGroup3 = 0; // "Grupy wyrobów": the data set
    int32_t RadioGroup2 = 0; // "tpz": the set-up mode
    int32_t RadioGroup4 = 0; // "Odwz. zasobów wielokr.": 0 "Pojemność", 1 "Liczba"
    QString LabeledEdit1;    // "Zlecenie klienta"
    QString LabeledEdit2;    // "Zlecenie prod"
    // "Wendax harmonogram"
    bool CheckBox1 = false; // "raportuj o błędach"
    // "Wendax projekt 2"; the due date serves the presentation too.
    QString LabeledEdit_wendax_duedate = QStringLiteral("500000");
    bool CheckBox4 = false; // "110"
    bool CheckBox5 = false; // "110 przyg."
    bool CheckBox6 = false; // "121"
    bool CheckBox7 = false; // "121 przyg."
    bool CheckBox_WEndax2_operacjePodzielne = false;
    bool CheckBox_laczenieOperacji = false;
    bool CheckBox3 = false; // "planowanie wstecz"
    QString Edit2 = QStringLiteral("100"); // "liczba zleceń"
    QString Edit3 = QStringLiteral("10");  // release increment of "110"
    QString Edit4 = QStringLiteral("10");  // due increment of "110"
    QString Edit7 = QStringLiteral("10");  // release increment of "121"
    QString Edit8 = QStringLiteral("10");  // due increment of "121"
};

// The items of the panels' radio groups, in order.
inline constexpr const char* kGrupyStanowiskWendax[] = {"Wszystkie", "01", "02", "03", "11",
                                                        "13",        "14", "15", "21", "22"};
inline constexpr const char* kZbioryWendax[] = {"Wszystkie", "Beczki", "Cysterny", "DOD_USL_RiB",
                                                "GL_STRZ",   "KRIOG",  "MAG"};
inline constexpr const char* kTrybyTpzWendax[] = {"bez tpz", "tpz proporcjonalnie", "pełny tpz na raport"};
inline constexpr const char* kTrybyPojemnosciWendax[] = {"Pojemność", "Liczba"};
