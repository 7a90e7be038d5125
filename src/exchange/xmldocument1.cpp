/*
 * Holds the one shared TXMLDocument1, created on the first call.
 */
#include "exchange/xmldocument1.h"

TXMLDocument1& XMLDocument1()
{
    static TXMLDocument1 dokument;
    return dokument;
}
