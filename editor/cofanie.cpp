#include "editor/cofanie.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "common/typ_modelu.h"
#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/kroki_cofania.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie_pliki.h"
#include "common/zapis_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/schematy.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace fs = std::filesystem;

namespace {

const char* const KluczClose = "SOFTWARE\\QD6\\Setup\\CLOSE";

// An integer setting of CLOSE; `domyslna` when missing, empty or not a number.
int CzytajLiczbeUstawienia(const char* nazwa, int domyslna) {
  std::string t;
  if (!CzytajTekstRejestru(KluczClose, nazwa, t) || t.empty()) return domyslna;
  char* koniec = nullptr;
  long v = std::strtol(t.c_str(), &koniec, 10);
  if (koniec == t.c_str() || *koniec != '\0') return domyslna;
  return static_cast<int>(v);
}

// The support, subgrade, hinge-type, end-zone and node-hinge files a step
// copies whole, with the prefix of their copies.
std::array<std::pair<const PlikZadania*, const char*>, 8> PlikiPodlozaKroku(const PlikiZadania& pl) {
  return {{{&pl.TGR, "$GT$"}, {&pl.EGR, "$GE$"}, {&pl.NPD, "$NP$"}, {&pl.ZPD, "$NZ$"}, {&pl.TYG, "$GY$"},
           {&pl.KON, "$KN$"}, {&pl.PGP, "$PP$"}, {&pl.PGO, "$PO$"}}};
}

std::string Krok(const Edytor& e, const std::string& przedrostek, int numer) {
  return e.zadanie.PlikWFolderze(NazwaKroku(przedrostek, numer));
}

fs::path FolderZadania(const Edytor& e) {
  const std::string& f = e.zadanie.Folder;
  return f.empty() ? fs::current_path() : fs::path(f);
}

// Copies a file through a temporary file beside the target.
bool KopiujPlik(const fs::path& z, const fs::path& do_) {
  std::ifstream f(z, std::ios::binary);
  if (!f) return false;
  std::vector<char> bajty{std::istreambuf_iterator<char>(f), {}};
  return ZapiszAtomowo(do_.string(), [&](std::FILE* out) {
    return bajty.empty() || std::fwrite(bajty.data(), 1, bajty.size(), out) == bajty.size();
  });
}

template <class T>
void ZapiszKrok(const std::string& nazwa, const T* dane, std::size_t n) {
  const PlikZadania plik(nazwa, sizeof(T));
  // An undo snapshot that cannot be written (a task folder the user may
  // only read) is no fault of the model and gets no message: the step is
  // left out, and an older file of its number goes, so that undo never
  // restores it. The model's own save reports its failure.
  if (plik.ZapiszWszystkie(std::span<const T>(dane, n)) != StanPliku::Ok) static_cast<void>(plik.Usun());  // a step left out needs no message
}

}  // namespace

std::string NazwaKroku(const std::string& przedrostek, int numer) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%03d", numer);
  return przedrostek + "." + bufor;
}

double TerazWDniach() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count() / 86400.0;
}

void CzytajUstawieniaCofania(Edytor& e) {
  int k = CzytajLiczbeUstawienia("Kroki", 10);
  e.LimitKrokow = k > 0 ? k : 10;
}

bool CofnijDostepne(const Edytor& e) { return e.NumerKroku > 1; }
bool WrocDostepne(const Edytor& e) { return e.NumerKroku < e.NajwyzszyKrok; }

void ZapamietajKrok(Edytor& e) {
  // Load snapshots name nodes and elements of the geometry they were taken
  // with: after a change of the geometry they would put back loads on
  // elements that moved or went.
  e.KrokiObciazen.clear();
  e.OdstepAutozapisu = CzytajLiczbeUstawienia("AutoPak", 1);
  const int nnn = e.NumerKroku;
  ++e.NumerKroku;
  e.NajwyzszyKrok = std::max(e.NajwyzszyKrok, e.NumerKroku);
  // What was tied to this step number or a later one belongs to steps that
  // this one replaces.
  std::erase_if(e.Edycja.PrzedKrokami, [nnn](const PrzedKrokiem& p) { return p.Krok >= nnn; });

  const std::size_t lw = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), e.WspolrzedneWezlow.size());
  ZapiszKrok(Krok(e, "$W$", nnn), e.WspolrzedneWezlow.data(), lw);
  ZapiszKrok(Krok(e, "$JW$", nnn), e.UzyteWezly.data(), std::min(lw, e.UzyteWezly.size()));
  // A step number can be written again after an undo: files this step does
  // not write are removed, so an undo never restores a stale snapshot.
  if (!e.WektoryKIE.empty())
    ZapiszKrok(Krok(e, "$K$", nnn), e.WektoryKIE.data(), e.WektoryKIE.size());
  else
    fs::remove(Krok(e, "$K$", nnn));
  if (e.LiczbaPretow() > 0) {
    const std::size_t n = std::min<std::size_t>(e.LiczbaPretow(), e.ElementyPretowe.size());
    ZapiszKrok(Krok(e, "$B$", nnn), e.ElementyPretowe.data(), n);
    ZapiszKrok(Krok(e, "$JB$", nnn), e.WidocznePrety.data(), std::min(n, e.WidocznePrety.size()));
  } else {
    fs::remove(Krok(e, "$B$", nnn));
    fs::remove(Krok(e, "$JB$", nnn));
  }
  if (e.LiczbaPlaskich() > 0) {
    const std::size_t n = std::min<std::size_t>(e.LiczbaPlaskich(), e.ElementyPlaskie.size());
    ZapiszKrok(Krok(e, "$P$", nnn), e.ElementyPlaskie.data(), n);
    ZapiszKrok(Krok(e, "$JP$", nnn), e.WidocznePlaskie.data(), std::min(n, e.WidocznePlaskie.size()));
  } else {
    fs::remove(Krok(e, "$P$", nnn));
    fs::remove(Krok(e, "$JP$", nnn));
  }

  // Supports and their types, so that undoing a support command gives the
  // files back as they were.
  if (!e.PodporyWezlow.empty())
    ZapiszKrok(Krok(e, "$S$", nnn), e.PodporyWezlow.data(), e.PodporyWezlow.size());
  else
    fs::remove(Krok(e, "$S$", nnn));
  if (!e.Pliki().TYP.Istnieje() || !KopiujPlik(e.Pliki().TYP.Nazwa(), Krok(e, "$ST$", nnn)))
    fs::remove(Krok(e, "$ST$", nnn));
  // The subgrade descriptions and the elements on them, the non-linear
  // features of supports and their curves.
  for (const auto& [plik, krok] : PlikiPodlozaKroku(e.Pliki()))
    if (!plik->Istnieje() || !KopiujPlik(plik->Nazwa(), Krok(e, krok, nnn))) fs::remove(Krok(e, krok, nnn));

  if (e.LimitKrokow > 0 && e.NumerKroku % e.LimitKrokow == 0) {
    if (KomunikatEdytora(e, "UWAGA", "Liczba pamiętanych kroków=" + std::to_string(e.NumerKroku), "Usunąć poprzednie?",
                         "Tak", "Nie"))
      UsunKrokiCofania(e);
  }
}

namespace {

// The files a load command may change: the cases, the loads of every kind
// with their types, the per-case model changes, the generators' files and
// the results program's files that follow the set of cases, and the note
// the scaling writes to.
constexpr const char* PlikiObciazen[] = {"WAR", "AEN", "DOD", "DEN", "NOT", "SKU", "SPR", "SRU", "SLU", "DRU",
                                         "MAS", "MAW", "TYL", "LIB", "LIS", "LIP", "LIC", "TYC", "CIS", "TEM",
                                         "TEN", "TEO", "TEW", "TEB", "TEP", "SKB", "SKP", "MON", "PRW", "ZMM",
                                         "ZMB", "ZMC", "ZME", "ZMG", "ZMP"};

std::optional<std::vector<char>> BajtyPliku(const std::string& nazwa) {
  std::ifstream f(nazwa, std::ios::binary);
  if (!f) return std::nullopt;
  return std::vector<char>{std::istreambuf_iterator<char>(f), {}};
}

}  // namespace

namespace {

// Writes the bytes back over the file, or removes the file when it did not
// exist.
void PrzywrocPlik(const Edytor& e, const PlikZadania& plik, const std::optional<std::vector<char>>& bajty) {
  if (!bajty) {
    if (plik.Istnieje()) static_cast<void>(ZapisUdany(e, plik, plik.Usun()));  // after its message the others go on
    return;
  }
  const bool zapisany = ZapiszAtomowo(plik.Nazwa(), [&](std::FILE* out) {
    return bajty->empty() || std::fwrite(bajty->data(), 1, bajty->size(), out) == bajty->size();
  });
  if (!zapisany) static_cast<void>(ZapisUdany(e, plik, StanPliku::BladZapisu));  // after its message the others go on
}

}  // namespace

PrzedKrokiem PlikiPrzedKrokiem(Edytor& e, std::initializer_list<const char*> rozszerzenia) {
  PrzedKrokiem p;
  for (const char* ext : rozszerzenia) p.Pliki[ext] = BajtyPliku(e.zadanie.Sciezka(ext));
  return p;
}

PrzedKrokiem PlikiDanychPrzedKrokiem(Edytor& e) {
  PrzedKrokiem p = PlikiPrzedKrokiem(e, {"POD", "EGR"});
  for (const char* ext : PlikiObciazen) p.Pliki[ext] = BajtyPliku(e.zadanie.Sciezka(ext));
  return p;
}

void DolaczDoKroku(Edytor& e, PrzedKrokiem przed, std::int32_t krokPrzed) {
  if (e.NumerKroku <= krokPrzed) return;
  przed.Krok = e.NumerKroku - 1;
  e.Edycja.PrzedKrokami.push_back(std::move(przed));
}

void ZapamietajObciazenia(Edytor& e) {
  KrokObciazen k;
  for (const char* ext : PlikiObciazen) k.Pliki[ext] = BajtyPliku(e.zadanie.Sciezka(ext));
  k.LiczbaSchematow = e.Naglowek().LiczbaSchematow;
  k.AktualnySchemat = e.AktualnySchemat;
  k.Tryb = e.Tryb;
  k.SchematZmieniony = e.SchematZmieniony;
  k.SchematBezObciazen = e.SchematBezObciazen;
  k.BiezacySchemat = e.BiezacySchemat;
  k.Obciazenia = e.Obciazenia;
  e.KrokiObciazen.push_back(std::move(k));
  const std::size_t limit = static_cast<std::size_t>(e.LimitKrokow > 0 ? e.LimitKrokow : 10);
  if (e.KrokiObciazen.size() > limit)
    e.KrokiObciazen.erase(e.KrokiObciazen.begin(),
                          e.KrokiObciazen.begin() + static_cast<std::ptrdiff_t>(e.KrokiObciazen.size() - limit));
}

void PorzucKrokObciazen(Edytor& e) {
  if (!e.KrokiObciazen.empty()) e.KrokiObciazen.pop_back();
}

bool CofnijObciazeniaDostepne(const Edytor& e) { return !e.KrokiObciazen.empty(); }

bool CofnijObciazenia(Edytor& e) {
  if (e.KrokiObciazen.empty()) return false;
  KrokObciazen k = std::move(e.KrokiObciazen.back());
  e.KrokiObciazen.pop_back();
  for (const auto& [ext, bajty] : k.Pliki) PrzywrocPlik(e, PlikZadania(e.zadanie.Sciezka(ext), 1), bajty);
  TNaglowekZadania& h = e.Naglowek();
  h.LiczbaSchematow = k.LiczbaSchematow;
  h.ModelZmieniony = 1;
  if (e.AktualnySchemat > 0 && e.AktualnySchemat == k.AktualnySchemat) {
    // The open case goes back to what it held in memory before the command.
    e.Tryb = k.Tryb;
    e.SchematZmieniony = k.SchematZmieniony;
    e.SchematBezObciazen = k.SchematBezObciazen;
    e.BiezacySchemat = k.BiezacySchemat;
    e.Obciazenia = std::move(k.Obciazenia);
  } else if (e.AktualnySchemat > 0 && e.AktualnySchemat <= h.LiczbaSchematow) {
    // Another case opened since: read it again from the restored files.
    e.Tryb = TrybSchematu::Edycja;
    OtworzSchematObciazen(e, false);
  } else if (e.AktualnySchemat > 0) {
    // The open case was made by an undone command: load editing ends.
    e.AktualnySchemat = 0;
    e.SchematZmieniony = false;
    e.Obciazenia.Wyczysc();
  }
  h.AktualnySchemat = e.AktualnySchemat;
  ZapiszNaglowekZadania(e);
  return true;
}

void UsunKrokiCofania(Edytor& e) {
  UsunPlikiKrokowCofania(FolderZadania(e).string());
  e.NumerKroku = 0;
  e.NajwyzszyKrok = 0;
  e.KrokiObciazen.clear();
  e.Edycja.PrzedKrokami.clear();
}

namespace {

// The model of an undo step as its files hold it.
struct ModelKroku {
  std::vector<TWezel> Wezly;
  std::vector<std::uint8_t> UzyteWezly, WidocznePrety, WidocznePlaskie;
  std::optional<std::vector<TWektorOdniesienia>> WektoryKIE;  // only when the step holds them
  std::vector<TPret> Prety;
  std::vector<TElementPlaski> Plaskie;
  std::vector<TPodpora> Podpory;
};

// Reads the files of step nnn; the bars and plane elements only where the
// model has them. A damaged file gives "Zadanie zniszczone" with its name
// and false.
bool CzytajModelKroku(const Edytor& e, int nnn, const TNaglowekZadania& h, ModelKroku& m) {
  auto czytaj = [&e, nnn](const char* przedrostek, auto& rekordy) {
    const PlikZadania plik(Krok(e, przedrostek, nnn), sizeof(rekordy[0]));
    return OdczytUdany(e, plik, plik.CzytajWszystkie(rekordy));
  };
  if (!czytaj("$W$", m.Wezly) || !czytaj("$JW$", m.UzyteWezly)) return false;
  if (fs::exists(Krok(e, "$K$", nnn)) && !czytaj("$K$", m.WektoryKIE.emplace())) return false;
  if (h.LiczbaPretow > 0 && (!czytaj("$B$", m.Prety) || (!m.Prety.empty() && !czytaj("$JB$", m.WidocznePrety))))
    return false;
  if (h.LiczbaPlaskich > 0 && (!czytaj("$P$", m.Plaskie) || !czytaj("$JP$", m.WidocznePlaskie))) return false;
  // A step without supports has no file of them: it reads as none.
  return czytaj("$S$", m.Podpory);
}

// The bytes of a file as the step writes them.
std::vector<std::uint8_t> BajtyBez(const std::vector<char>& b) { return {b.begin(), b.end()}; }

// Edge loads of the files after the step: a record whose two nodes lie
// within the step's nodes stays; two loads that met at a node the step
// removes become one load spanning both; records without a load type go.
std::vector<TObcLiniowe> ObciazeniaKrawedziKroku(std::vector<TObcLiniowe> lip, std::int32_t lw) {
  std::vector<std::uint8_t> zostaje(lip.size(), 0);
  std::map<std::int32_t, std::int32_t> drugiKoniec;
  for (std::size_t i = 0; i < lip.size(); ++i) {
    TObcLiniowe& r = lip[i];
    const bool aW = r.Wezel1 <= lw, bW = r.Wezel2 <= lw;
    if (aW && bW) {
      zostaje[i] = 1;
      continue;
    }
    if (!aW && !bW) continue;  // both ends gone: nothing to join it to
    std::int32_t& m = aW ? r.Wezel2 : r.Wezel1;
    const std::int32_t inny = aW ? r.Wezel1 : r.Wezel2;
    auto it = drugiKoniec.find(m);
    if (it == drugiKoniec.end()) {
      drugiKoniec[m] = inny;
    } else {
      m = it->second;
      zostaje[i] = 1;
    }
  }
  std::vector<TObcLiniowe> zapis;
  for (std::size_t i = 0; i < lip.size(); ++i)
    if (zostaje[i] && lip[i].Typ > 0) zapis.push_back(lip[i]);
  return zapis;
}

// The subgrade of elements the step still has.
std::vector<TPodlozeElementu> PodlozeKroku(const std::vector<TPodlozeElementu>& egr, const TNaglowekZadania& h) {
  std::vector<TPodlozeElementu> zapis;
  for (const TPodlozeElementu& g : egr) {
    bool zostaje = false;
    if (g.Element > 0) {
      // A node at 4 marks a rib bar of a shell, but a side of a plane
      // element in a shell worked as a wall.
      const bool pret =
          ModelPretowy(TypModelu(h)) || (TypModelu(h) == TypModeluZadania::Powloka && !h.TylkoTarcza && g.Wezel1 > 0);
      zostaje = g.Element <= (pret ? h.LiczbaPretow : h.LiczbaPlaskich);
    } else if (g.Element == 0) {
      zostaje = g.Wezel1 <= h.LiczbaWezlow && g.Wezel2 <= h.LiczbaWezlow;
    }
    if (zostaje) zapis.push_back(g);
  }
  return zapis;
}

// The records, or the file's removal when none is left.
template <class T>
void ZapiszLubUsunWKroku(ZapisPlikow& z, const PlikZadania& plik, const std::vector<T>& rekordy) {
  if (rekordy.empty()) z.Usun(plik);
  else z.Zapisz(plik, rekordy);
}

// A file as the step file `krok` holds it, or its removal when the step has
// none; false when the step file exists but cannot be read.
bool PlikZKroku(const Edytor& e, ZapisPlikow& z, const PlikZadania& plik, const std::string& krok) {
  if (!fs::exists(krok)) {
    if (plik.Istnieje()) z.Usun(plik);
    return true;
  }
  const auto bajty = BajtyPliku(krok);
  if (!bajty) {
    static_cast<void>(OdczytUdany(e, PlikZadania(krok, 1), StanPliku::BladOdczytu));  // its message is shown
    return false;
  }
  z.Zapisz(plik.Nazwa(), BajtyBez(*bajty));
  return true;
}

}  // namespace

// The undo is one step of the task's files: the model of the step, its
// supports and subgrade, the loads it repairs, the files tied to the undone
// command and the general record are written together (ZapisPlikow), and
// the editor takes the step only when all of them reached the disk. A
// failure gives its message and leaves the files, the model in memory and
// the steps as they were, so that the undo can be tried again.
void CofnijKrok(Edytor& e) {
  if (e.NumerKroku <= 0) return;
  Sufler(e, "Elementy/Cofnij");
  TNaglowekZadania& h = e.Naglowek();
  const int nnn = e.NumerKroku - 2;
  // The step is read whole before anything changes: a damaged step file
  // gives its message and leaves the model and the steps as they were.
  ModelKroku m;
  const bool jestKrok = nnn >= 0 && fs::exists(Krok(e, "$W$", nnn));
  if (jestKrok && !CzytajModelKroku(e, nnn, h, m)) return;
  // The state outside the step files that the undone step's command changed.
  auto& pk = e.Edycja.PrzedKrokami;
  const auto przed =
      std::find_if(pk.begin(), pk.end(), [&e](const PrzedKrokiem& p) { return p.Krok == e.NumerKroku - 1; });
  auto Cofnij = [&e, &h, &pk, przed] {
    e.KrokiObciazen.clear();
    h.ModelZmieniony = 1;
    --e.NumerKroku;
    std::optional<PrzedKrokiem> p;
    if (przed != pk.end()) {
      p = std::move(*przed);
      pk.erase(przed);
    }
    return p;
  };
  if (!jestKrok) {
    static_cast<void>(Cofnij());  // an undo without its step file moves the counter only
    return;
  }

  // The model and the general record after the step.
  PlikiZadania& pl = e.Pliki();
  TNaglowekZadania hn = h;
  hn.ModelZmieniony = 1;
  hn.LiczbaWezlow = static_cast<std::int32_t>(m.Wezly.size());
  const std::vector<TWektorOdniesienia>& kie = m.WektoryKIE ? *m.WektoryKIE : e.WektoryKIE;
  const bool prety = h.LiczbaPretow > 0, plaskie = h.LiczbaPlaskich > 0;
  if (prety) hn.LiczbaPretow = static_cast<std::int32_t>(m.Prety.size());
  if (plaskie) hn.LiczbaPlaskich = static_cast<std::int32_t>(m.Plaskie.size());
  std::vector<TPodpora> podpory;
  for (const TPodpora& p : m.Podpory)
    if (p.Wezel >= 1 && p.Wezel <= hn.LiczbaWezlow) {
      // Supports are kept while one of them still holds a node of the step.
      for (const TPodpora& q : m.Podpory)
        if (q.Wezel > 0) podpory.push_back(q);
      break;
    }
  hn.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
  // Without elements on it a Winkler description holds nothing up.
  if (hn.RodzajPodloza == 3 && !fs::exists(Krok(e, "$GE$", nnn))) hn.RodzajPodloza = 0;

  ZapisPlikow z;
  z.Zapisz(pl.WEZ, m.Wezly);
  if (!kie.empty()) z.Zapisz(pl.KIE, kie);
  if (hn.LiczbaPretow > 0 || pl.BEL.Istnieje()) z.Zapisz(pl.BEL, prety ? m.Prety : e.ElementyPretowe);
  if (hn.LiczbaPlaskich > 0 || pl.PLY.Istnieje()) z.Zapisz(pl.PLY, plaskie ? m.Plaskie : e.ElementyPlaskie);
  ZapiszLubUsunWKroku(z, pl.POD, podpory);
  if (!PlikZKroku(e, z, pl.TYP, Krok(e, "$ST$", nnn))) return;
  for (const auto& [plik, krok] : PlikiPodlozaKroku(pl))
    if (!PlikZKroku(e, z, *plik, Krok(e, krok, nnn))) return;
  // The loads on nodes and elements the step does not have. A damaged load
  // file gets its message and stays as it is.
  std::vector<TObcLiniowe> lip;
  if (pl.LIP.Istnieje() && OdczytUdany(e, pl.LIP, pl.LIP.CzytajWszystkie(lip)))
    ZapiszLubUsunWKroku(z, pl.LIP, ObciazeniaKrawedziKroku(std::move(lip), hn.LiczbaWezlow));
  std::vector<TCisnienie> cis;
  if (pl.CIS.Istnieje() && OdczytUdany(e, pl.CIS, pl.CIS.CzytajWszystkie(cis))) {
    std::erase_if(cis, [&hn](const TCisnienie& c) { return c.Element > hn.LiczbaPlaskich || c.Typ <= 0; });
    ZapiszLubUsunWKroku(z, pl.CIS, cis);
  }
  // The subgrade of elements as the step's copy holds it.
  std::vector<TPodlozeElementu> egr;
  const PlikZadania egrKroku(Krok(e, "$GE$", nnn), sizeof(TPodlozeElementu));
  if (egrKroku.Istnieje() && OdczytUdany(e, egrKroku, egrKroku.CzytajWszystkie(egr)))
    ZapiszLubUsunWKroku(z, pl.EGR, PodlozeKroku(egr, hn));
  // The files tied to the undone command, as they were before it.
  if (przed != pk.end())
    for (const auto& [ext, bajty] : przed->Pliki) {
      const std::string sciezka = e.zadanie.Sciezka(ext);
      if (bajty) z.Zapisz(sciezka, BajtyBez(*bajty));
      else if (fs::exists(sciezka) || z.Zawiera(sciezka)) z.Usun(sciezka);
    }
  UzgodnijRzutPlaski(hn);
  z.Zapisz(pl.OGL, std::span<const TNaglowekZadania>(&hn, 1));
  std::string zly;
  if (z.Zatwierdz(&zly) != StanPliku::Ok) {
    KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", fs::path(zly).filename().string(), "OK");
    return;
  }

  // The files hold the step: the editor takes it.
  std::optional<PrzedKrokiem> p = Cofnij();
  h = hn;
  e.WspolrzedneWezlow = std::move(m.Wezly);
  e.UzyteWezly = std::move(m.UzyteWezly);
  e.UzyteWezly.resize(e.WspolrzedneWezlow.size(), 0);
  e.WidoczneWezly = e.UzyteWezly;
  if (m.WektoryKIE) e.WektoryKIE = std::move(*m.WektoryKIE);
  if (prety) {
    e.ElementyPretowe = std::move(m.Prety);
    if (h.LiczbaPretow > 0) {
      e.WidocznePrety = std::move(m.WidocznePrety);
      e.WidocznePrety.resize(e.ElementyPretowe.size(), 0);
    } else {
      e.WidocznePrety.clear();
    }
    e.DoWyboruPrety = e.WidocznePrety;
  }
  if (plaskie) {
    e.ElementyPlaskie = std::move(m.Plaskie);
    e.WidocznePlaskie = std::move(m.WidocznePlaskie);
    e.WidocznePlaskie.resize(e.ElementyPlaskie.size(), 0);
    e.DoWyboruPlaskie = e.WidocznePlaskie;
  }
  e.PodporyWezlow = std::move(podpory);
  // The hinges at nodes are read again from their restored files.
  e.PrzegubyLiniowe.clear();
  e.PrzegubyObiektowe.clear();
  if (p && p->Przywroc) p->Przywroc(e);
}

void Autozapis(Edytor& e, double teraz) {
  if (e.OdstepAutozapisu <= 0) return;
  if ((teraz - e.CzasAutozapisu) / 6.95e-4 <= e.OdstepAutozapisu) return;
  if (e.PanelObcWidoczny || !e.Naglowek().ModelZmieniony) return;

  static const std::set<std::string> pomijane = {".DOD", ".ZES", ".SUM", ".ZMB", ".OBW", ".WST", ".DST",
                                                 ".WES", ".BES", ".PLS", ".SWB", ".SWR", ".SWG", ".NUR"};
  std::string pakowane;
  if (CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\VURODA", "ExtPak", pakowane) && !pakowane.empty() &&
      pakowane[0] != '.')
    pakowane = "." + pakowane;

  const std::string przedrostek = e.zadanie.Nazwa + ".";
  std::vector<fs::path> pliki;
  std::error_code ec;
  for (const auto& w : fs::directory_iterator(FolderZadania(e), ec)) {
    const std::string n = w.path().filename().string();
    if (w.is_regular_file() && n.size() > przedrostek.size() && n.compare(0, przedrostek.size(), przedrostek) == 0 &&
        n.find('.', przedrostek.size()) == std::string::npos)
      pliki.push_back(w.path());
  }
  if (pliki.empty()) return;
  e.CzasAutozapisu = teraz;
  e.RatujDostepne = true;
  for (const fs::path& p : pliki) {
    const std::string ext = p.extension().string();
    if (pomijane.count(ext) || (!pakowane.empty() && ext == pakowane)) continue;
    KopiujPlik(p, FolderZadania(e) / ("AutoPack" + ext));
  }
}

void Autozapis(Edytor& e) { Autozapis(e, TerazWDniach()); }

void UsunAutozapis(const Edytor& e) {
  std::error_code ec;
  for (const auto& w : fs::directory_iterator(FolderZadania(e), ec)) {
    const std::string n = w.path().filename().string();
    if (n.rfind("AutoPack.", 0) == 0) fs::remove(w.path(), ec);
  }
}

void OdzyskajAutozapis(Edytor& e) {
  std::vector<fs::path> kopie;
  std::error_code ec;
  for (const auto& w : fs::directory_iterator(FolderZadania(e), ec)) {
    const std::string n = w.path().filename().string();
    if (n.rfind("AutoPack.", 0) == 0) kopie.push_back(w.path());
  }
  for (const fs::path& k : kopie) {
    const std::string ext = k.extension().string();
    KopiujPlik(k, FolderZadania(e) / (e.zadanie.Nazwa + ext));
  }
  CzytajNaglowekZadania(e);
  CzytajModel(e);
  e.CzasAutozapisu = TerazWDniach();
  e.RatujDostepne = false;
  UsunAutozapis(e);
}

bool OdzyskajLubCzytajPrzyStarcie(Edytor& e) {
  bool wynik = true;
  if (fs::exists(FolderZadania(e) / "AutoPack.OGL") &&
      KomunikatEdytora(e, "PYTANIE", "Odzyskać poprzedni model?", "", "Tak", "Nie")) {
    OdzyskajAutozapis(e);
  } else {
    wynik = CzytajModel(e);
  }
  UsunAutozapis(e);
  return wynik;
}

}  // namespace qd6::edytor
