// MD5 message digests (RFC 1321) behind a small interface. The schedule
// fingerprint and the model package hash through it.
//
// Finishing (Final, AsString, AsGUID) pads the current state and does not
// start over: finish once per Init, or the next finish pads again and gives
// another value.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class IMD5 {
public:
    virtual ~IMD5() = default;

    virtual void Init() = 0;
    // Feeds the first Len bytes of Input.
    virtual void Update(const QByteArray& Input, uint32_t Len) = 0;
    // Feeds the UTF-8 bytes of Input.
    virtual void Update(const QString& Input) = 0;
    // The 16 digest bytes.
    virtual QByteArray Final() = 0;
    // 32 upper-case hexadecimal digits.
    virtual QString AsString() = 0;
    // The same digits in digest order, grouped {8-4-4-4-12}.
    virtual QString AsGUID() = 0;
};

class TMD5 : public IMD5 {
public:
    TMD5();

    void Init() override;
    void Update(const QByteArray& Input, uint32_t Len) override;
    void Update(const QString& Input) override;
    QByteArray Final() override;
    QString AsString() override;
    QString AsGUID() override;

private:
    // The RFC's update step over raw bytes.
    void Feed(const uint8_t* Input, uint32_t Len);
    void Transform(const uint8_t* Block);
    static QByteArray Encode(const uint32_t* Words, int Count);
    static void Decode(const uint8_t* Bytes, uint32_t* Words);

    std::vector<uint32_t> FContextState;  // A, B, C, D
    std::vector<uint32_t> FContextCount;  // bits fed so far, low word first
    std::vector<uint8_t> FContextBuffer;  // bytes not yet forming a full block
};

// A fresh, initialised digest.
std::shared_ptr<IMD5> CreateMD5Digest();
