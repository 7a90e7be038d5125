/*
 * Shows a fixed-size progress window for as long as the returned object lives; the generator
 * reports each step through TemplateProgressStep, which changes the text and moves the bar by one.
 */
#include "spreadsheet/gui/postepwzorca.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "platform/pump.h"

namespace {

class TOknoPostepuWzorca : public TTemplateProgress {
public:
    TOknoPostepuWzorca()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FOkno.setObjectName(QStringLiteral("PostepWzorca"));
        FOkno.setWindowTitle(QStringLiteral("Generowanie wzorca"));
        // A dialog border without the border icons.
        FOkno.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        FOkno.setFixedSize(380, 110);
        FEtykieta.setObjectName(QStringLiteral("Etykieta"));
        FEtykieta.setGeometry(16, 16, 340, FEtykieta.sizeHint().height());
        FEtykieta.setText(QStringLiteral("Przygotowanie..."));
        FPasek.setObjectName(QStringLiteral("Pasek"));
        FPasek.setGeometry(16, 40, 340, 20);
        FPasek.setRange(0, 8);
        FPasek.setValue(0);
        if (const QScreen* ekran = QGuiApplication::primaryScreen())
            FOkno.move(ekran->availableGeometry().center() - FOkno.rect().center());
        FOkno.show();
        // Events are pumped here and after each step, because a window is painted only when its
        // events are processed.
        ProcessMessages();
    }
    // Qt stacks override cursors, so each one set must be restored once.
    ~TOknoPostepuWzorca() override { QApplication::restoreOverrideCursor(); }
    void TemplateProgressStep(const QString& text) override
    {
        FEtykieta.setText(text);
        FPasek.setValue(FPasek.value() + 1);
        ProcessMessages();
    }

private:
    // Must stay declared before its children: members are destroyed in reverse, so the label and
    // bar leave the dialog before it would delete them itself.
    QDialog FOkno;
    QLabel FEtykieta{&FOkno};
    QProgressBar FPasek{&FOkno};
};

} // namespace

std::unique_ptr<TTemplateProgress> ShowTemplateProgress()
{
    return std::make_unique<TOknoPostepuWzorca>();
}
