// The graph window ("Graf (test)"): the drawing of an order, a process or a
// technology structure from the programme, with its scale, look and
// spacing, the processes reordered by hand, and the picture saved or
// copied. Every choice is written into the central graph object, so it
// outlives the window; the window keeps only the picture it shows.
#pragma once
#include <QImage>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class TRysunekGrafu;

class TForm_Rysunek : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Rysunek(QWidget* parent = nullptr);
    ~TForm_Rysunek() override;

    // The order and process chosen in the programme window, drawn.
    void UtworziNarysujGrafZlecenia();
    void WybierzZOknaGlownego();
    // Builds and lays out the chosen graph, then paints it.
    void Narysuj();
    // Paints the current drawing at the preview scale; a picture too large
    // to make is reported and the previous one stays.
    void RysujGraf(bool proces = false);
    void PokazGraf_wListBox();
    void UstawListeObiektow();
    // Moves process z of the reorder list (and of the drawing) to na and
    // lays the drawing out again in that order.
    void PrzestawProces(int z, int na);
    void ZapiszSchemat();
    void KopiujDoSchowka();

    const QImage& Obraz() const { return obraz_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TRysunekGrafu& R() const;
    bool JestRysunek() const;
    void UtworzPanelGorny(QLayout* uklad);
    QWidget* UtworzStroneUstawien();
    void UtworzOdstepy(QLayout* uklad);
    void UtworzOpcjeWyswietlania(QLayout* uklad);
    void UtworzGrupy(QLayout* uklad);
    QCheckBox* Pole(QWidget* rodzic, QLayout* uklad, const char* nazwa, const QString& napis);
    QButtonGroup* Grupa(QLayout* uklad, const char* nazwa, const QString& tytul, const QStringList& pozycje);
    void PokazUstawienia();
    void OdnowRozmiar();

    QImage obraz_;
    // The last picture failed for its size: say so once, not on every
    // resize, until a picture is made again.
    bool zaDuzy_ = false;
    QComboBox* ComboBox_Skala = nullptr;
    QComboBox* ComboBox_RodzajGrafu = nullptr;
    QComboBox* ComboBox_Obiekt = nullptr;
    QCheckBox* CheckBox_SciezkaKrytyczna = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label5 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QButtonGroup* RadioGroup_GrafPoziomoPionowo = nullptr;
    QButtonGroup* RadioGroup_GrafDoLewejPrawej = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;
    QButtonGroup* RadioGroup3 = nullptr;
};

// The item of the scale list shown for a chosen scale: "Dopasuj" (0) for
// fitting, the item whose percentage is within 0.5 of it, else "100 %".
int IndeksSkali(double SkalaWybrana);

// Creates the graph window with the main window as its popup parent.
QWidget* UtworzForm_Rysunek(QWidget* glowne);
