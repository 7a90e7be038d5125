/*
 * Setters of the control states store the new value and then run the change hook, so a view that
 * reads back from inside the hook sees the finished state. The list keeps texts and object
 * pointers in two parallel containers that must grow and shrink together. The memo can hold its
 * notice back during a batch, and the scroll bar stays quiet when it is given an equal value.
 */
#include "app/stanykontrolek.h"

#include <algorithm>

void TStanTekstu::SetText(const QString& text)
{
    text_ = text;
    Changed();
}

void TStanPolaWyboru::SetChecked(bool checked)
{
    checked_ = checked;
    Changed();
}

void TStanPozycji::SetPosition(int32_t position)
{
    position_ = position;
    Changed();
}

TBazowa* TStanListy::Objects(int32_t index) const
{
    return index >= 0 && index < Count() ? objects_[static_cast<std::size_t>(index)] : nullptr;
}

void TStanListy::Clear()
{
    items_.clear();
    objects_.clear();
    itemIndex_ = -1;
    Changed();
}

int32_t TStanListy::Add(const QString& text, TBazowa* object)
{
    items_.append(text);
    objects_.push_back(object);
    Changed();
    return Count() - 1;
}

void TStanListy::Insert(int32_t index, const QString& text, TBazowa* object)
{
    index = std::clamp(index, 0, Count());
    items_.insert(index, text);
    objects_.insert(objects_.begin() + index, object);
    // With item 2 selected, an insert at 1 or 2 moves the selection to 3 and an insert at 3 leaves
    // it. No selection (-1) is never moved, since index is at least 0 here.
    if (itemIndex_ >= index)
        ++itemIndex_;
    Changed();
}

void TStanListy::Delete(int32_t index)
{
    if (index < 0 || index >= Count())
        return;
    items_.removeAt(index);
    objects_.erase(objects_.begin() + index);
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
    Changed();
}

void TStanListy::SetItemIndex(int32_t index)
{
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
    Changed();
}

void TStanListy::SetWidth(int32_t width)
{
    width_ = width;
    Changed();
}

void TStanMemo::Append(const QString& line)
{
    lines_.append(line);
    Notify();
}

void TStanMemo::Clear()
{
    lines_.clear();
    ++clears_;
    Notify();
}

void TStanMemo::EndUpdate()
{
    // An EndUpdate without its BeginUpdate must not push the depth below 0, or the next batch
    // would notify too early.
    if (updating_ > 0)
        --updating_;
    // A batch that changed nothing ends silently. The flag is dropped before the hook runs, so a
    // batch opened inside the hook starts with a clean one.
    if (updating_ == 0 && pending_) {
        pending_ = false;
        Changed();
    }
}

void TStanMemo::Notify()
{
    if (updating_ > 0)
        pending_ = true;
    else
        Changed();
}

QString TStanPaskaStanu::Panels(int32_t index) const
{
    return index >= 0 && index < Count() ? panels_[static_cast<std::size_t>(index)] : QString();
}

void TStanPaskaStanu::SetPanels(int32_t index, const QString& text)
{
    if (index < 0 || index >= Count())
        return;
    panels_[static_cast<std::size_t>(index)] = text;
    Changed();
}

void TStanSerii::Clear()
{
    punkty_.clear();
    Changed();
}

void TStanSerii::Assign(std::vector<TPunktSerii> punkty)
{
    punkty_ = std::move(punkty);
    Changed();
}

void TStanPaskaPrzewijania::Set(const TUstawieniaPaska& value)
{
    if (value == value_)
        return;
    value_ = value;
    Changed();
}
