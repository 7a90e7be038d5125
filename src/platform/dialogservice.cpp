/*
 * Keeps the dialog service in force in one owning pointer and translates button flags into modal
 * results. Dialogs() and SetDialogService() both reach the pointer through Current(), so a swap
 * takes effect from the next Dialogs() call.
 */
#include "platform/dialogservice.h"

#include <array>
#include <utility>

#include "platform/scripteddialogs.h"

namespace {
std::unique_ptr<TDialogService>& Current()
{
    // Built on first use, so a call during static initialisation also finds a service.
    static std::unique_ptr<TDialogService> service = std::make_unique<TScriptedDialogs>();
    return service;
}
} // namespace

TModalResult ResultOfButton(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return TModalResult::mrYes;
    case mbNo: return TModalResult::mrNo;
    case mbOK: return TModalResult::mrOk;
    case mbCancel: return TModalResult::mrCancel;
    case mbAbort: return TModalResult::mrAbort;
    case mbRetry: return TModalResult::mrRetry;
    case mbIgnore: return TModalResult::mrIgnore;
    case mbAll: return TModalResult::mrAll;
    case mbNoToAll: return TModalResult::mrNoToAll;
    case mbYesToAll: return TModalResult::mrYesToAll;
    case mbClose: return TModalResult::mrClose;
    }
    return TModalResult::mrNone;
}

TModalResult DefaultAnswer(TMsgDlgButtons buttons)
{
    static constexpr std::array<TMsgDlgBtn, 10> kPreference = {
        mbYes, mbOK, mbRetry, mbAll, mbYesToAll, mbClose, mbNo, mbCancel, mbAbort, mbIgnore};
    // List order decides, not bit order: mbOKCancel (4 | 8) misses mbYes, then matches mbOK and
    // gives mrOk.
    for (TMsgDlgBtn button : kPreference)
        if (buttons & button)
            return ResultOfButton(button);
    return TModalResult::mrOk;
}

TDialogService& Dialogs()
{
    return *Current();
}

std::unique_ptr<TDialogService> SetDialogService(std::unique_ptr<TDialogService> service)
{
    // Dialogs() must always have a service to answer.
    if (!service)
        service = std::make_unique<TScriptedDialogs>();
    // Ownership of the old service passes to the caller; once it is destroyed, references obtained
    // earlier from Dialogs() dangle.
    return std::exchange(Current(), std::move(service));
}
