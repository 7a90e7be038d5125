// The keys the main window sees before whichever of its controls has the
// focus: Esc asks running work to stop, Ctrl with the keypad's decimal key
// starts a new model. Keys of other windows pass by.
#pragma once
#include <QObject>

class TForm5;

class TKlawiszeGlownego : public QObject {
    Q_OBJECT
public:
    // Watches the whole application for the lifetime of the form.
    explicit TKlawiszeGlownego(TForm5* form);
    ~TKlawiszeGlownego() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm5* form_;
};
