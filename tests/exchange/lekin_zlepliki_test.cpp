/*
 * Gives empty, cut off, very long and odd files to four readers and accepts just two outcomes. A
 * refused file returns false, shows one message and leaves the earlier data alone; any other
 * returns true without a message. Przypadki supplies the table, Czytaj writes the bytes to disk
 * and picks the reader, and Stan is compared from before and after a refusal. Czytaj and Komunikat
 * are tied by the fixed file names x.mch, x.job and x.rjq, which appear in the messages.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "exchange/dane_jq.h"
#include "exchange/sekwencjalekina.h"
#include "exchange/tdane_wejsciowe.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "app/obslugaT.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Czytaj and Komunikat both switch over these values, so a new reader needs a branch in each.
enum class TCzytnik { Mch, Job, Seq, JQ };

// The content is held as raw bytes because some cases contain NUL bytes. The text in opis becomes
// the test's name, so it must be unique and made of letters, digits and underscores.
struct ZlyPlik {
    const char* opis;
    TCzytnik czytnik;
    QByteArray tresc;
    // Refused with the reader's message; else read as it stands.
    bool odrzucony;
};

// The bytes of a literal, NUL bytes included.
template <std::size_t N>
QByteArray Bajty(const char (&s)[N])
{
    // N counts the closing NUL of the literal, hence N - 1: "a\0b" has N = 4 and gives 3 bytes. A
    // conversion from a plain char pointer would stop at the first NUL instead.
    return QByteArray(s, N - 1);
}

// Gives one line with 1 << 20 = 1048576 filler characters after the given start. Its line end is
// included, so a case can put further lines straight after it.
QByteArray DlugaLinia(const QByteArray& poczatek)
{
    return poczatek + QByteArray(1 << 20, 'x') + "\r\n";
}

// An empty file is refused by the .mch and .job readers but accepted by the other two. A header
// alone is enough for all four. In the long .mch case the lines a, b and c fill the places of RGB,
// Release and Status, since these values are taken by position and not by key.
std::vector<ZlyPlik> Przypadki()
{
    // A complete work centre, so that in the case built on it only the machine that follows, which
    // lacks its Status line, can cause the refusal.
    const QByteArray wc = "Workcenter: W\r\nRGB: 1\r\nRelease: 0\r\nStatus: A\r\n";
    // A complete job with one operation; an "Oper:" line added after it becomes a further
    // operation of the same job.
    const QByteArray job = "Job: J\r\nRGB: 1\r\nRelease: 0\r\nDue: 5\r\nWeight: 1\r\nOper: W;1;A\r\n";
    return {
        {"mch_empty", TCzytnik::Mch, "", true},
        {"mch_header_only", TCzytnik::Mch, "Flexible:\r\n", false},
        {"mch_ends_inside_a_work_centre", TCzytnik::Mch, "Ordinary:\r\nWorkcenter: W\r\nRGB: 1\r\n", true},
        {"mch_ends_inside_a_machine", TCzytnik::Mch, "Ordinary:\r\n" + wc + "Machine: M\r\nRelease: 0", true},
        {"mch_long_line", TCzytnik::Mch, "Ordinary:\r\n" + DlugaLinia("Workcenter: ") + "a\r\nb\r\nc\r\n", false},
        {"mch_nul_bytes", TCzytnik::Mch, Bajty("Ordinary:\r\nWorkcenter: W\0X\r\n\0\r\n\0:\0\r\nS\r\n"),
         false},
        {"mch_undefined_bytes", TCzytnik::Mch, "Ordinary:\r\nWorkcenter: \x81\x83\x88\x90\x98\r\n1\r\n2\r\n3\r\n", false},
        {"job_empty", TCzytnik::Job, "", true},
        {"job_header_only", TCzytnik::Job, "Shop: Job\r\n", false},
        {"job_ends_inside_its_values", TCzytnik::Job, "Shop: Job\r\nJob: J\r\nRGB: 1\r\nRelease: 0\r\n", true},
        {"job_long_line", TCzytnik::Job, "Shop: Job\r\n" + job + DlugaLinia("Oper: W;"), false},
        {"job_nul_bytes", TCzytnik::Job, Bajty("Shop: \0\r\nJob: \0\r\n\0\r\n\0\r\n\0\r\n\0\r\n\0;\0;\0\r\n"),
         false},
        {"job_undefined_bytes", TCzytnik::Job, "Shop: Job\r\n" + job + "Oper: \x81;\x98;\x90\r\n", false},
        {"seq_empty", TCzytnik::Seq, "", false},
        {"seq_header_only", TCzytnik::Seq, "Schedule: S\r\n", false},
        {"seq_ends_inside_a_schedule", TCzytnik::Seq, "Schedule: S\r\n  RGB: 1;2;3\r\n   Machine: M", false},
        {"seq_long_line", TCzytnik::Seq, "Schedule: S\r\n" + DlugaLinia("Machine: "), false},
        {"seq_nul_bytes", TCzytnik::Seq, Bajty("Schedule: \0\r\nMachine:\0\r\n"), false},
        {"seq_undefined_bytes", TCzytnik::Seq, "Schedule: \x81\r\nMachine: \x98\r\n", false},
        {"jq_empty", TCzytnik::JQ, "", false},
        {"jq_header_only", TCzytnik::JQ, "Resource: R\r\n", false},
        {"jq_value_before_its_record", TCzytnik::JQ, "Release: 1\r\nResource: R\r\n", true},
        {"jq_long_line", TCzytnik::JQ, "Resource: R\r\n" + DlugaLinia("Name: "), false},
        {"jq_nul_bytes", TCzytnik::JQ, Bajty("Resource: \0\r\nName: \0\r\n"), false},
        {"jq_undefined_bytes", TCzytnik::JQ, "Resource: \x81\r\nName: \x98\r\n", false},
    };
}

// The central object's fixture supplies the test base, and WithParamInterface adds only GetParam.
// TestWithParam would bring in testing::Test a second time.
class ZlePlikiLekinaIJQ : public CentralObjectTest, public testing::WithParamInterface<ZlyPlik> {
protected:
    TDane_Wejsciowe& Dane() const { return *Dane_Wejsciowe(); }
    QString Zapisz(const QString& nazwa, const QByteArray& tresc) const
    {
        const QString plik = FolderPath(nazwa);
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return plik;
    }
    // What the LEKIN lists hold.
    std::vector<std::size_t> Stan() const
    {
        const TDane_z_Lekina& d = Dane().Lekina();
        // The flag is stored as 0 or 1, so a single comparison of vectors covers it together with
        // the three counts.
        return {d.ListaWcr.size(), d.ListaJ.size(), d.ListaS.size(), std::size_t(d.Flexible)};
    }
    bool Czytaj(const ZlyPlik& p)
    {
        switch (p.czytnik) {
        case TCzytnik::Mch: return Dane().PobierzDaneM_FormatLekina(Zapisz(QStringLiteral("x.mch"), p.tresc));
        case TCzytnik::Job: return Dane().PobierzDaneJ_FormatLekina(Zapisz(QStringLiteral("x.job"), p.tresc));
        case TCzytnik::Seq: return CzytajSEQ_FormatLekina(Dane(), Zapisz(QStringLiteral("x.seq"), p.tresc));
        case TCzytnik::JQ:
            // The JQ reader gets only the .rjq path but loads the .pjq file of the same name too.
            // That one is written first and is the same in each case, so the outcome depends on
            // the .rjq bytes.
            Zapisz(QStringLiteral("x.pjq"), "Process: P\r\nOper: a\r\n");
            return DANE_JQ().PobierzDane_JQ(Zapisz(QStringLiteral("x.rjq"), p.tresc));
        }
        return false;
    }
    // These are only the beginnings of the messages, which the test compares with startsWith.
    static QString Komunikat(TCzytnik c)
    {
        switch (c) {
        case TCzytnik::Mch: return QStringLiteral("błąd odczytu pliku: x.mch");
        case TCzytnik::Job: return QStringLiteral("Lekin files: x.job");
        case TCzytnik::Seq: return QStringLiteral("error in reading *.seq file");
        case TCzytnik::JQ: return QStringLiteral("jq files: x.rjq and x.pjq are not loaded");
        }
        return {};
    }
};

TEST_P(ZlePlikiLekinaIJQ, IsRefusedWithItsMessageOrReadAsItStands)
{
    const ZlyPlik& p = GetParam();
    // Something read before, which a refused file must leave as it was.
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(QStringLiteral(ZORV_TEST_DATA "/lekin_maszyny.mch")));
    ASSERT_TRUE(Dane().PobierzDaneJ_FormatLekina(QStringLiteral(ZORV_TEST_DATA "/lekin_zadania.job")));
    const auto przed = Stan();
    const bool przeczytany = Czytaj(p);
    // The list also holds whatever the two good reads might have said, so the counts below require
    // those to have been silent.
    const QStringList teksty = ScriptedDialogs().Texts();
    if (p.odrzucony) {
        EXPECT_FALSE(przeczytany);
        ASSERT_EQ(teksty.size(), 1);
        EXPECT_TRUE(teksty[0].startsWith(Komunikat(p.czytnik))) << teksty[0].toStdString();
        EXPECT_EQ(Stan(), przed);
        // Stan does not cover the lists that JQ fills. Nothing was loaded into them before, so
        // unchanged means empty here, even though a valid Resource line follows the misplaced
        // value.
        if (p.czytnik == TCzytnik::JQ) {
            EXPECT_TRUE(SystemProdukcyjny()->ListaStanowisk.empty());
            EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
        }
    } else {
        EXPECT_TRUE(przeczytany) << teksty.join(u'\n').toStdString();
        EXPECT_TRUE(teksty.isEmpty()) << teksty.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pliki, ZlePlikiLekinaIJQ, testing::ValuesIn(Przypadki()),
                         [](const testing::TestParamInfo<ZlyPlik>& i) { return std::string(i.param.opis); });

} // namespace
