// A text of a model object, which most objects leave empty: one pointer,
// null for a null text, so an object pays for the texts it was given only.
// A given text lies on the heap once and its copies share it (counted,
// never changed in place: a change makes a new one), so copying a model
// costs what copying its QStrings did. It reads as the QString it holds,
// null and empty-but-not-null alike.
#pragma once
#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

class TNapis {
public:
    TNapis() noexcept = default;
    explicit TNapis(const QString& tekst) { Ustaw(tekst); }
    TNapis(const TNapis& inny) noexcept
        : d_(inny.d_)
    {
        Wez();
    }
    TNapis(TNapis&& inny) noexcept
        : d_(std::exchange(inny.d_, nullptr))
    {
    }
    ~TNapis() { Oddaj(); }

    TNapis& operator=(const TNapis& inny) noexcept
    {
        TNapis kopia(inny);
        std::swap(d_, kopia.d_);
        return *this;
    }
    TNapis& operator=(TNapis&& inny) noexcept
    {
        TNapis przeniesiony(std::move(inny));
        std::swap(d_, przeniesiony.d_);
        return *this;
    }
    TNapis& operator=(const QString& tekst)
    {
        TNapis nowy(tekst);
        std::swap(d_, nowy.d_);
        return *this;
    }

    const QString& Tekst() const noexcept { return d_ ? d_->tekst : kNull; }
    operator const QString&() const noexcept { return Tekst(); }

    // The QString members the model's code asks of these texts.
    bool isEmpty() const noexcept { return Tekst().isEmpty(); }
    bool isNull() const noexcept { return d_ == nullptr; }
    qsizetype size() const noexcept { return Tekst().size(); }
    qsizetype length() const noexcept { return Tekst().size(); }
    std::string toStdString() const { return Tekst().toStdString(); }
    QByteArray toUtf8() const { return Tekst().toUtf8(); }
    QString left(qsizetype n) const { return Tekst().left(n); }
    template <class... A>
    bool contains(A&&... a) const
    {
        return Tekst().contains(std::forward<A>(a)...);
    }
    template <class... A>
    bool startsWith(A&&... a) const
    {
        return Tekst().startsWith(std::forward<A>(a)...);
    }
    template <class... A>
    bool endsWith(A&&... a) const
    {
        return Tekst().endsWith(std::forward<A>(a)...);
    }
    template <class... A>
    int compare(A&&... a) const
    {
        return Tekst().compare(std::forward<A>(a)...);
    }
    void clear() noexcept { *this = TNapis(); }
    TNapis& append(const QString& tekst) { return *this = Tekst() + tekst; }
    TNapis& operator+=(const QString& tekst) { return append(tekst); }

    friend bool operator==(const TNapis& a, const TNapis& b) noexcept
    {
        return a.d_ == b.d_ || a.Tekst() == b.Tekst();
    }
    friend bool operator==(const TNapis& a, const QString& b) noexcept { return a.Tekst() == b; }
    friend bool operator<(const TNapis& a, const TNapis& b) noexcept { return a.Tekst() < b.Tekst(); }
    friend bool operator<(const TNapis& a, const QString& b) noexcept { return a.Tekst() < b; }
    friend bool operator<(const QString& a, const TNapis& b) noexcept { return a < b.Tekst(); }

private:
    // A holder whose count is below zero is never freed: the one the empty
    // texts that are not null share.
    struct TDane {
        std::atomic<int32_t> licznik;
        QString tekst;
    };

    static inline constinit const QString kNull{};
    static TDane* PustyNieNull() noexcept;
    void Ustaw(const QString& tekst);
    void Wez() const noexcept
    {
        if (d_ && d_->licznik.load(std::memory_order_relaxed) > 0)
            d_->licznik.fetch_add(1, std::memory_order_relaxed);
    }
    // Most texts of a schedule's objects are null: that case costs only
    // the test where the text goes.
    void Oddaj() noexcept
    {
        if (d_)
            OddajDane();
    }
    void OddajDane() noexcept;

    TDane* d_ = nullptr;
};
