/*
 * Passes an import's status text and percentage to the callbacks held in one shared instance.
 */
#include "exchange/postepimportu.h"

#include "platform/pump.h"
#include "platform/rounding.h"

TPostepImportu& PostepImportu()
{
    static TPostepImportu postep;
    return postep;
}

void PokazStatusImportu(const QString& tekst)
{
    if (PostepImportu().Status)
        PostepImportu().Status(tekst);
}

void PokazPostepImportu(qsizetype i, qsizetype n)
{
    // The guard avoids dividing by zero; 1 of 8 is 12.5 and shows as 12.
    if (PostepImportu().Procent && n > 0)
        PostepImportu().Procent(static_cast<int>(RoundHalfEven(static_cast<double>(i) * 100.0 / static_cast<double>(n))));
    ProcessMessages();
}
