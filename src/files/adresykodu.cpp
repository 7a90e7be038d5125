/*
 * Translates addresses of the running program into section, module and function texts.
 * EnumerateCodeSections finds the loaded module that holds this code, reads the section table from
 * its file and shifts the sections by the load base. The text functions see that result only after
 * it is passed to UstawKodProgramu; until then AddressText names the module through dladdr. The
 * kept result is shared without a lock, so it should be set before other threads read it.
 */
#include "files/adresykodu.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/opiswyjatku.h"

namespace {

// The loaded object that holds the program's own code: the executable
// (listed without a name), or the library the code was linked into.
struct TModulKodu {
    QString Plik;
    uintptr_t Baza = 0;
};

TModulKodu ModulKodu(uintptr_t adres)
{
    struct TSzukanie {
        uintptr_t adres;
        TModulKodu modul;
        bool znaleziony;
    } szukanie{adres, {}, false};
    // The callback is a plain C function pointer, so the lambda captures nothing and its state
    // travels through the last argument. Returning 1 ends the walk, 0 goes on to the next object.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* dane) {
            auto& s = *static_cast<TSzukanie*>(dane);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                // Segment addresses are relative to the load base. With base 0x5000, p_vaddr
                // 0x1000 and p_memsz 0x200, the segment covers 0x6000 to 0x61FF.
                const uintptr_t od = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && s.adres >= od && s.adres < od + segment.p_memsz) {
                    const bool program = !info->dlpi_name || !*info->dlpi_name;
                    s.modul = {program ? QStringLiteral("/proc/self/exe") : QString::fromLocal8Bit(info->dlpi_name),
                               info->dlpi_addr};
                    s.znaleziony = true;
                    return 1;
                }
            }
            return 0;
        },
        &szukanie);
    // The base stays 0 in this case, so section addresses come out as they stand in the file.
    if (!szukanie.znaleziony)
        szukanie.modul.Plik = QStringLiteral("/proc/self/exe");
    return szukanie.modul;
}

// Copies raw bytes into wynik, so T must be a plain structure. A short read counts as failure.
template <class T>
bool Czytaj(QFile& plik, qint64 pozycja, T& wynik)
{
    return plik.seek(pozycja) && plik.read(reinterpret_cast<char*>(&wynik), sizeof(T)) == sizeof(T);
}

bool CzytajSekcje(const QString& sciezka, uintptr_t baza, std::vector<TSekcjaKodu>& sekcje)
{
    QFile plik(sciezka);
    Elf64_Ehdr naglowek{};
    // The order matters, as the header fields are meaningful only after a full read. The entry
    // size must equal Elf64_Shdr because offsets are computed from it, and the name table index
    // must lie inside the section table.
    if (!plik.open(QIODevice::ReadOnly) || !Czytaj(plik, 0, naglowek)
        || std::memcmp(naglowek.e_ident, ELFMAG, SELFMAG) != 0 || naglowek.e_ident[EI_CLASS] != ELFCLASS64
        || naglowek.e_shentsize != sizeof(Elf64_Shdr) || naglowek.e_shstrndx >= naglowek.e_shnum)
        return false;
    const auto opis = [&](int i, Elf64_Shdr& s) {
        return Czytaj(plik, static_cast<qint64>(naglowek.e_shoff + static_cast<uint64_t>(i) * sizeof(Elf64_Shdr)), s);
    };
    Elf64_Shdr nazwy{};
    if (!opis(naglowek.e_shstrndx, nazwy) || !plik.seek(static_cast<qint64>(nazwy.sh_offset)))
        return false;
    // At most 1 MiB is read, whatever size the file states.
    const QByteArray tablica = plik.read(static_cast<qint64>(std::min<uint64_t>(nazwy.sh_size, 1 << 20)));
    for (int i = 0; i < naglowek.e_shnum; ++i) {
        Elf64_Shdr s{};
        if (!opis(i, s))
            return false;
        // Skipped sections still count in i, so Nr stays the position in the full table and may
        // have gaps.
        if (!(s.sh_flags & SHF_EXECINSTR) || s.sh_size == 0)
            continue;
        // An offset beyond the bytes read gives an empty name. Otherwise the name ends at the
        // first zero byte, and QByteArray keeps one after its data.
        const QByteArray nazwa = s.sh_name < static_cast<uint32_t>(tablica.size())
                                     ? QByteArray(tablica.constData() + s.sh_name) : QByteArray();
        sekcje.push_back({i, QString::fromLatin1(nazwa.left(8)).trimmed(), baza + s.sh_addr,
                          baza + s.sh_addr + s.sh_size});
    }
    return true;
}

QString Hex(uint64_t wartosc, int cyfry)
{
    return QStringLiteral("%1").arg(wartosc, cyfry, 16, QLatin1Char('0')).toUpper();
}


TKodProgramu& KodBiezacy()
{
    static TKodProgramu kod;
    return kod;
}

} // namespace

TKodProgramu EnumerateCodeSections()
{
    TKodProgramu kod;
    const TModulKodu modul = ModulKodu(reinterpret_cast<uintptr_t>(&EnumerateCodeSections));
    const QFileInfo plik(modul.Plik);
    kod.Plik = plik.isSymLink() ? plik.symLinkTarget() : plik.absoluteFilePath();
    kod.Baza = modul.Baza;
    // Reading can fail after some sections were added, so the partial list is dropped.
    if (!CzytajSekcje(modul.Plik, kod.Baza, kod.Sekcje))
        kod.Sekcje.clear();
    for (const TSekcjaKodu& s : kod.Sekcje) {
        // Equal ends mean no section has been counted yet. Without this case the minimum would
        // stay at the initial 0.
        kod.Od = kod.Od == kod.Koniec ? s.Od : std::min(kod.Od, s.Od);
        kod.Koniec = std::max(kod.Koniec, s.Koniec);
    }
    return kod;
}

const TKodProgramu& KodProgramu()
{
    return KodBiezacy();
}

void UstawKodProgramu(TKodProgramu kod)
{
    KodBiezacy() = std::move(kod);
}

QString HexAddressText(uint64_t value)
{
    return u'$' + Hex(value, 16);
}

QString ModuleOffsetText(uintptr_t address)
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(address), &info) == 0 || !info.dli_fname)
        return QStringLiteral("?");
    const QString modul = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    return modul + u'+' + HexAddressText(address - reinterpret_cast<uintptr_t>(info.dli_fbase));
}

QString SectionOffsetText(uintptr_t address)
{
    for (const TSekcjaKodu& s : KodProgramu().Sekcje) {
        // The end is exclusive. In section 12 starting at 0x2000, address 0x21A0 gives
        // "0012:000001A0".
        if (address >= s.Od && address < s.Koniec)
            return QStringLiteral("%1:%2").arg(s.Nr, 4, 10, QLatin1Char('0')).arg(Hex(address - s.Od, 8));
    }
    return {};
}

QString AddressText(uintptr_t address)
{
    const TKodProgramu& kod = KodProgramu();
    QString tekst = HexAddressText(address) + QStringLiteral("  ");
    const QString mapa = SectionOffsetText(address);
    // An empty section text means the address is outside the known code, so dladdr has to find its
    // module.
    if (mapa.isEmpty())
        tekst += ModuleOffsetText(address);
    else
        tekst += QFileInfo(kod.Plik).fileName() + u'+' + HexAddressText(address - kod.Baza) + QStringLiteral("  map ")
                 + mapa;
    // A return address may be the first byte after its function.
    Dl_info info{};
    // Only the name look-up uses the address less one, and the text keeps the address itself. Zero
    // is excluded because the subtraction would wrap.
    if (address > 0 && dladdr(reinterpret_cast<void*>(address - 1), &info) != 0 && info.dli_sname)
        tekst += QStringLiteral("  ") + NazwaCzytelna(info.dli_sname);
    return tekst;
}

