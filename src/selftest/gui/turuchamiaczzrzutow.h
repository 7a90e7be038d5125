// The tests menu's item "test - Zrzuty do dokumentacji...": asks for a
// model with orders, the list and the filter, and starts one screenshot run
// at a time.
#pragma once
#include <QObject>
#include <memory>

class QMenu;
class TAutomatZrzutow;

class TUruchamiaczZrzutow : public QObject {
    Q_OBJECT
public:
    TUruchamiaczZrzutow();
    ~TUruchamiaczZrzutow() override;

    void ScreenshotMenuClick();
    // The run going or last finished, or nullptr.
    TAutomatZrzutow* Automat() const { return FAutomat.get(); }

private:
    std::unique_ptr<TAutomatZrzutow> FAutomat;
};

// Adds the item to the tests menu in test mode (nothing otherwise); the
// launcher is made once.
void InstallScreenshotMenuItem(QMenu* menuTestow);
// Frees the launcher and its run.
void UninstallScreenshotMenuItem();
TUruchamiaczZrzutow* UruchamiaczZrzutow();
// The folder where the documentation tools keep their lists, beside the
// program's folder.
QString KatalogNarzedziDokumentacji();
