// The calculate command (checks, saving, derived solver files, numbering,
// solver input records, start of Kalder6) and the results command (start of
// Varnel6).
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"
#include "editor/usuwanie.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/bitmap.h"

namespace qd6::edytor {

namespace {

std::string FolderProgramow() {
  const std::string& f = StanObliczen().FolderProgramu;
  return f.empty() ? platform::ProgramFolder() : f;
}

std::string Program(const std::string& nazwa) {
  std::string f = FolderProgramow();
  if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
  return f + nazwa;
}

// The sketch's test of faulty elements: bars of zero length and plane
// elements of almost no area.
bool ZleElementyWbudowane() {
  const Edytor& e = StanEdytora();
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0 && Odleglosc(WezelModelu(p.Wezel1), WezelModelu(p.Wezel2)) < 1e-9) return true;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    bool zdeg = false;
    if (std::fabs(GeometriaElementuPlaskiego(el.Wezly, zdeg)) < 1e-9) return true;
  }
  return false;
}

void UsunPliki(std::initializer_list<const char*> rozszerzenia) {
  for (const char* r : rozszerzenia) {
    std::error_code ec;
    std::filesystem::remove(StanEdytora().zadanie.Sciezka(r), ec);
  }
}

bool Istnieje(const char* rozszerzenie) {
  return std::filesystem::exists(StanEdytora().zadanie.Sciezka(rozszerzenie));
}

// Steps 11 and 12: duplicates marked removed, everything removed deleted.
// False when the deletion refused.
bool UsunDuplikaty(bool& zdublowanePlaskie) {
  Edytor& e = StanEdytora();
  auto& b = e.ElementyPretowe;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i].Wezel1 <= 0) continue;
    for (std::size_t j = i + 1; j < b.size(); ++j) {
      if (b[j].Wezel1 <= 0) continue;
      if ((b[j].Wezel1 == b[i].Wezel1 && b[j].Wezel2 == b[i].Wezel2) ||
          (b[j].Wezel1 == b[i].Wezel2 && b[j].Wezel2 == b[i].Wezel1))
        b[j].Wezel1 = -b[j].Wezel1;
    }
  }
  auto& p = e.ElementyPlaskie;
  std::vector<TWezel> srodki(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) srodki[i] = SrodekPlaskiego(i);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].Wezly[0] <= 0) continue;
    for (std::size_t j = i + 1; j < p.size(); ++j) {
      if (p[j].Wezly[0] <= 0) continue;
      if (Odleglosc(srodki[i], srodki[j]) < 0.0001) {
        p[j].Wezly[0] = -p[j].Wezly[0];
        zdublowanePlaskie = true;
      }
    }
  }
  return SkasujElementy(false);
}

// A stop after the hinges were turned into added nodes and stub bars: the
// model is read again from its files (saved just before), so that no later
// command saves the extended model over the user's one.
void WczytajPonownie() {
  StanObliczen().ZaleznosciWezlow.clear();
  StanObliczen().WezlyElementow.clear();
  CzytajModel();
}

void Start() {
  Edytor& e = StanEdytora();
  platform::Shell::execute(Program("Kalder6.exe"), {e.zadanie.Nazwa}, e.zadanie.Folder);
}

}  // namespace

void ZapiszObrazZadania() {
  const std::string sciezka = StanEdytora().zadanie.Sciezka("BMP");
  ui::Bitmap b;
  if (!b.LoadFromFile(sciezka)) return;
  b.SetSize(150, 150);
  b.SaveToFile(sciezka);
}

void UruchomProgramWynikow(const std::string& rozszerzenie) {
  Edytor& e = StanEdytora();
  std::vector<std::string> arg;
  arg.push_back(rozszerzenie.empty() ? std::string() : e.zadanie.Nazwa + "." + rozszerzenie);
  platform::Shell::execute(Program("Varnel6.exe"), arg, e.zadanie.Folder);
}

void SprawdzIUruchomSolver() {
  Edytor& e = StanEdytora();
  StanObliczenEdytora& s = StanObliczen();
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const int typ = h.TypModelu;
  struct KoniecKlepsydry {
    ~KoniecKlepsydry() { Klepsydra(false); }
  } koniec;

  // 1. Layered subsoil of the elements.
  if (h.RodzajPodloza == 1 && pl.EGR.Istnieje()) CzytajRekordy(pl.EGR, s.PodlozeElementow);
  // 2.
  KomunikatyEdytora().PokazujInformacje = false;
  // 3. Material and section files of bar models.
  const bool pretowy = (typ >= 1 && typ <= 6) ||
                       (typ == 10 && !e.ElementyPretowe.empty() && e.ElementyPlaskie.empty());
  if (pretowy) {
    if (!pl.MAT.Istnieje() && !pl.PRZ.Istnieje()) {
      if (!KomunikatEdytora("PYTANIE", "Nie ma danych o materiale i przekrojach",
                            "Rozwiązanie będzie bez ugięć. Kontynuować?", "Tak", "Nie"))
        return;
    } else if (!pl.MAT.Istnieje()) {
      KomunikatEdytora("UWAGA", "Nie ma danych o materiale", "", "OK");
      return;
    } else if (!pl.PRZ.Istnieje()) {
      KomunikatEdytora("UWAGA", "Nie ma danych o przekrojach", "", "OK");
      return;
    }
  }
  // 4. Per-case support changes skip the checks and the saving; removed
  // elements are still compacted so that element numbers of the per-case
  // files agree with the solver's positions.
  const bool zmianyPodpor = h.RodzajObliczen == 7;
  if (zmianyPodpor) {
    if (!pl.ZMP.Istnieje() &&
        !KomunikatEdytora("PYTANIE", "Nie ma opisu zmian podpór", "Kontynuowa?", "Tak", "Nie"))
      return;
    if (!SkasujElementy(false)) return;
  } else {
    // 5. Foundation plate.
    if (typ != 9 && h.RodzajPlyty == 3) h.RodzajPlyty = 0;
    if (h.RodzajPlyty == 3 && !pl.EGR.Istnieje()) {
      if (!KomunikatEdytora("PYTANIE", "Nie ma podłoża sprężystego", "Usunąć warunek płyty fundamentowej?", "Tak",
                            "Nie"))
        return;
      h.RodzajPlyty = 0;
      h.RedukcjaSztywnosci = 0;
      ZapiszNaglowekZadania();
    }
    // 6.
    h.LiczbaOpisowPodporPrzyObliczeniach = h.LiczbaOpisowPodpor;
    // 7.
    UsunPliki({"ITE"});
    const std::uint8_t z = s.ZnacznikDoSprawdzenia;
    if (z == 2 && !KomunikatEdytora("PYTANIE", "Czy sprawdzono podłoże?", "", "Tak", "Nie")) return;
    if (z == 3 && !KomunikatEdytora("PYTANIE", "Czy sprawdzono obciążenia?", "", "Tak", "Nie")) return;
    if (z == 4 && !KomunikatEdytora("PYTANIE", "Czy sprawdzono podłoże", "i obciążenia?", "Tak", "Nie")) return;
    // 8. Weightless shells.
    if (typ == 10 && !e.ElementyPlaskie.empty() && pl.GRU.Istnieje()) {
      std::vector<TGrubosc> gru;
      std::vector<TMaterial> mat;
      CzytajRekordy(pl.GRU, gru);
      CzytajRekordy(pl.MAT, mat);
      bool zapytano = false;
      for (const TElementPlaski& el : e.ElementyPlaskie) {
        if (zapytano) break;
        if (el.Grubosc < 1 || el.Grubosc > gru.size() || gru[el.Grubosc - 1].h != 0.0) continue;
        if (el.Material >= 1 && el.Material <= mat.size() && mat[el.Material - 1].CiezarObjetosciowy > 0) {
          zapytano = true;
          if (!KomunikatEdytora("PYTANIE", "Materiał powinien być bez ciężaru", "Obliczać?", "Tak", "Nie")) return;
        }
      }
    }
    // 9. Faulty elements.
    Klepsydra(true);
    const bool zle = s.Okno.ZleElementy ? s.Okno.ZleElementy() : ZleElementyWbudowane();
    if (zle) {
      Wyroznij(Wyroznienie::ZleElementy);
      KomunikatEdytora("UWAGA", "Popraw błędne elementy", "", "OK");
      return;
    }
    // 10.
    h.PokazPrzeguby = 0;
    // 11-16.
    while (true) {
      Klepsydra(true);
      bool zdublowane = false;
      if (!UsunDuplikaty(zdublowane)) return;
      // 13. Materials in use.
      if (pl.MAT.Istnieje()) {
        const std::int64_t nMat = pl.MAT.LiczbaRekordow();
        std::vector<std::uint8_t> uzyty(nMat + 1, 0);
        auto oznacz = [&](std::uint8_t m) {
          if (m >= 1 && m <= nMat) uzyty[m] = 1;
        };
        for (TElementPlaski& el : e.ElementyPlaskie) {
          if (el.Material == 0) el.Material = 1;
          oznacz(el.Material);
          oznacz(el.Material2);
        }
        for (const TPret& p : e.ElementyPretowe) {
          if (p.Material == 0 && typ == 10) {
            KomunikatEdytora("UWAGA", "W prętach nie ma opisu materiału", "Zadaj materiał", "OK");
            return;
          }
          oznacz(p.Material);
          oznacz(p.Material2);
        }
        if (std::find(uzyty.begin() + 1, uzyty.end(), 0) != uzyty.end() && s.Okno.UsunZbedneMaterialy)
          s.Okno.UsunZbedneMaterialy();
      }
      // 14.
      if (zdublowane) {
        KomunikatEdytora("UWAGA", "Usunięto zdublowane elementy płaskie", "Sprawdź obciążenia", "OK");
        return;
      }
      // 15.
      if (typ == 9) {
        if (pl.BLP.Istnieje() && pl.GRU.Istnieje()) SprawdzSzerokoscBelek();
        for (TElementPlaski& el : e.ElementyPlaskie) {
          if (el.Wezly[0] <= 0) continue;
          bool zdeg = false;
          if (GeometriaElementuPlaskiego(el.Wezly, zdeg) >= 0) continue;
          std::int32_t* w = el.Wezly;
          if (w[3] == 0) std::swap(w[1], w[2]);
          else if (w[4] == 0) std::swap(w[1], w[3]);
          else {
            std::swap(w[1], w[4]);
            std::swap(w[2], w[3]);
          }
        }
        NaprawElementyPieciowezlowe(false);
        ZapiszPlaskie();
      } else if (typ >= 1 && typ <= 6 && NajwiekszyPrzekroj() > 0 && NajwiekszyMaterial() == 0) {
        if (KomunikatEdytora("PYTANIE", "Nie ma opisu materiału", "Zadać materiał?", "Tak", "Nie")) {
          if (s.Okno.DaneMaterialu) s.Okno.DaneMaterialu();
          return;
        }
      }
      // 16.
      std::uint8_t kod = 0;
      double najkrotszy = 0;
      SprawdzModelPrzedObliczeniem(kod, najkrotszy);
      if (kod == 1) continue;
      bool dalej = false;
      switch (kod) {
        case 2:
        case 15: break;
        case 4: KomunikatEdytora("UWAGA", "Zerowe parametry przekrojów", "Zadaj je na nowo", "OK"); break;
        case 5:
          KomunikatEdytora("BŁĄD", "Pręty są bez układu wsp.", "Zadaj na nowo przekroje", "OK");
          Wyroznij(Wyroznienie::PretyBezUkladu);
          break;
        case 6:
          KomunikatEdytora("BŁĄD", "Zerowe grubości", "Zadaj na nowo grubości", "OK");
          Wyroznij(Wyroznienie::ZeroweGrubosci);
          break;
        case 7:
          if (KomunikatEdytora("PYTANIE", "Minimalna długość pręta: " + FormatujLiczbe(4, najkrotszy) + "m",
                               "Kontynuować?", "Tak", "Nie"))
            dalej = true;
          else
            Wyroznij(Wyroznienie::KrotkiePrety);
          break;
        case 8: KomunikatEdytora("BŁĄD", "Błędy w opisie materiałów", "Sprawdź lokalizację", "OK"); break;
        case 9: KomunikatEdytora("BŁĄD", "Błędy w opisie przekrojów", "Sprawdź lokalizację", "OK"); break;
        case 10: KomunikatEdytora("BŁĄD", "Błędy w opisie grubości", "Sprawdź lokalizację", "OK"); break;
        case 11:
          if (typ == 9 || typ == 10) Wyroznij(Wyroznienie::ZaznaczoneWezly);
          KomunikatEdytora("BŁĄD", "Żle zadane przeguby", "Usuń wyróżnione na czerwono", "OK");
          break;
        case 111: KomunikatEdytora("BŁĄD", "Braki w opisie typów przegubów obiektowych", "Popraw", "OK"); break;
        case 12:
          KomunikatEdytora("BŁĄD", "Błędy podparcia na ścianie", "Popraw", "OK");
          Wyroznij(Wyroznienie::IkonyPodpor);
          break;
        case 13: KomunikatEdytora("BŁĄD", "Głębokości warstw muszą narastać", "Usuń podłoże i zadaj na nowo", "OK"); break;
        case 14:
          h.RodzajPodloza = 0;
          ZapisUdany(pl.EGR, pl.EGR.Usun());
          KomunikatEdytora("BŁĄD", "Brak opisu podłoża", "Zadaj na nowo", "OK");
          break;
        case 16:
          KomunikatEdytora("UWAGA", "Sprawdź wartości obc.ciągłych", "i wybierz: Jak liczyć zmienne-menu Ciągłe", "OK");
          break;
        default: dalej = true; break;
      }
      if (!dalej) return;
      break;
    }
    // Saving the model.
    if (e.zadanie.Nazwa.find(NazwaBezNazwy) != std::string::npos) {
      if (s.Okno.ZapiszJako) s.Okno.ZapiszJako();
      PrzypiszPlikiZadania(e.zadanie);
    }
    Klepsydra(true);
    // A model that did not reach its files is not calculated: the solver
    // would work on the files as they were before.
    std::string blad;
    if (!e.ElementyPretowe.empty()) blad = ZapiszPrety();
    if (blad.empty() && !e.ElementyPlaskie.empty()) blad = ZapiszPlaskie();
    if (blad.empty()) blad = ZapiszWezly();
    if (!blad.empty()) {
      Klepsydra(false);
      KomunikatEdytora("BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
      return;
    }
    UsunAutozapis();
    UsunKrokiCofania();
    if (s.Okno.ObrazZadania) s.Okno.ObrazZadania();
  }

  // The files the derived records are made from must be whole: a damaged
  // one stops the command before any derived file is written.
  for (const PlikZadania* f : {&pl.ZAL, &pl.TYG, &pl.KON, &pl.PGP, &pl.PGO, &pl.KIW, &pl.TEM, &pl.ZMB, &pl.LIB,
                               &pl.WAR, &pl.WIE, &pl.TGR, &pl.IMP, &pl.POD}) {
    std::int64_t n = 0;
    const StanPliku st = f->LiczbaRekordow(n);
    if (st != StanPliku::Ok && st != StanPliku::Brak) {
      KomunikatEdytora("BŁĄD", "Zadanie zniszczone", std::filesystem::path(f->Nazwa()).filename().string(), "OK");
      return;
    }
  }
  // From here on the derived solver files are rewritten: the general record
  // marks them unfinished until the last of them is written, so a solver
  // started on a set that a crash cut short refuses it.
  h.StanDanychSolvera = KompletWToku;
  if (!ZapiszNaglowekZadania()) {
    KomunikatEdytora("BŁĄD", "Błąd zapisu pliku", std::filesystem::path(pl.OGL.Nazwa()).filename().string(), "OK");
    return;
  }
  // 17. Hinges and contacts.
  bool stop = false;
  PodzielPretyZPrzegubami(stop);
  if (stop) return;
  // 18. Supports.
  if (h.LiczbaPodpor == 0 && !pl.PTX.Istnieje() && !pl.EGR.Istnieje() && !pl.WIE.Istnieje()) {
    if (s.Okno.WylaczPrzyciskOblicz) s.Okno.WylaczPrzyciskOblicz();
    KomunikatEdytora("BŁĄD", "Brak podparcia", "", "OK");
    WczytajPonownie();
    return;
  }
  // 19. Node numbering.
  UtworzTabliceWezlowElementow();
  const std::int32_t przed = PasmoTablicy();
  std::int32_t pasmo = przed, luzny = 0;
  NumeracjaOdWezlaPoczatkowego(pasmo, luzny);
  if (luzny > 0) {
    if (!KomunikatEdytora("PYTANIE", "Czy model jest wieloobszarowy?", "", "Tak", "Nie")) {
      const std::int32_t nP = h.LiczbaPlaskich;
      const bool pret = e.ElementyPlaskie.empty() || (!e.ElementyPretowe.empty() && luzny > nP);
      const std::int32_t nr = e.ElementyPlaskie.empty() ? luzny : (pret ? luzny - nP : luzny);
      Wyroznij(pret ? Wyroznienie::WskazanyPret : Wyroznienie::WskazanyPlaski, nr);
      KomunikatEdytora("UWAGA", "Element nie związany z resztą", "Spróbuj Węzły - Razem automat", "OK");
      WczytajPonownie();
      return;
    }
    s.OsNajwiekszegoWymiaru = OsNajwiekszegoZakresu();
    pasmo = przed;
    PrzenumerujWgOsi(pasmo);
    ZawezPasmo(pasmo);
  }
  // 20. Analysis kind.
  if (h.RodzajObliczen != 7) h.RodzajObliczen = 0;
  if (s.Okno.PelneOpcje && s.Okno.PelneOpcje()) {
    OpcjeObliczen o;
    o.PasmoPrzed = przed;
    o.PasmoMinimalne = pasmo + 1;
    const bool licz = s.Okno.DialogOpcji ? s.Okno.DialogOpcji(o) : true;
    if (!licz) {
      WczytajPonownie();
      return;
    }
    h.AktualnySchemat = 0;
    h.Dynamika = o.Dynamika ? 1 : 0;
    if (o.Dynamika) {
      h.LiczbaCzestosci = static_cast<std::uint8_t>(std::clamp(o.LiczbaCzestosci, 0, 255));
      h.IteracjeCzestosci = static_cast<std::uint8_t>(std::clamp(o.LiczbaIteracji, 0, 255));
      h.DokladnoscCzestosci = static_cast<float>(TekstNaLiczbe(o.Dokladnosc));
      s.PodatnoscPodpor = o.PodatnoscPodpor;
    } else if (h.RodzajObliczen != 7) {
      int k = 0;
      if (o.Rodzaj == 0 && o.ZmiennaStruktura && h.LiczbaSchematow > 1) k = 1;
      else if (o.Rodzaj == 2 || o.Rodzaj == 3 || o.Rodzaj == 4 || o.Rodzaj == 8) k = o.Rodzaj;
      h.RodzajObliczen = static_cast<std::uint8_t>(k);
      if (k == 2 || k == 3 || k == 4 || k == 8 || h.RodzajPodloza == 1) {
        h.LiczbaIteracji = static_cast<std::uint8_t>(std::clamp(o.LiczbaIteracji, 0, 255));
        h.DokladnoscIteracji = static_cast<float>(TekstNaLiczbe(o.Dokladnosc));
        if (!(h.ZarysowanaPlyta && h.RodzajPodloza > 0)) h.LiczbaSchematowPrzyObliczeniach = h.LiczbaSchematow;
      } else {
        UsunPliki({"DEF"});
      }
    }
    if (!o.Dynamika) h.ZmiennaStruktura = o.ZmiennaStruktura ? 1 : 0;
    h.Imperfekcje = (o.Imperfekcje && o.ImperfekcjeWidoczne) ? 1 : 0;
    h.ZerowanyPrzyObliczeniach = 0;
  } else {
    if (h.LiczbaSchematow == 0) {
      KomunikatEdytora("UWAGA", "Brak obciążeń", "", "OK");
      WczytajPonownie();
      return;
    }
    // Per-case support changes (kind 7) are kept as read, like every kind
    // the editor never sets itself.
    if (h.RodzajObliczen != 7) h.RodzajObliczen = 0;
    h.Dynamika = 0;
    ZapiszFlageRejestru(KluczModulu(typ), "SolBegin", true);
    ZapiszFlageRejestru(KluczModulu(typ), "SolEnd", false);
  }
  // 21. Load-case multipliers of the iterative analyses.
  if (h.RodzajObliczen > 1 && pl.WAR.Istnieje()) {
    std::vector<TSchematObciazen> war;
    CzytajRekordy(pl.WAR, war);
    for (auto& w : war) w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
    ZapisUdany(pl.WAR, pl.WAR.ZapiszWszystkie(war));
  }
  // 22. Solver input records.
  bool ok = false;
  ZapiszDaneDlaSolvera(ok);
  if (!ok || !s.ZaznaczoneWezly.empty()) {
    WczytajPonownie();
    return;
  }
  h.StanDanychSolvera = KompletZapisany;
  if (!ZapiszNaglowekZadania()) {
    KomunikatEdytora("BŁĄD", "Błąd zapisu pliku", std::filesystem::path(pl.OGL.Nazwa()).filename().string(), "OK");
    WczytajPonownie();
    return;
  }
  // 23. Stale design results go; the solver starts and the editor ends.
  ZapiszObrazZadania();
  UsunPliki({"DST", "DDR", "OBW"});
  Start();
  if (s.Okno.ZakonczDane) s.Okno.ZakonczDane();
}

void UruchomWyniki(bool& zamknijEdytor) {
  Edytor& e = StanEdytora();
  StanObliczenEdytora& s = StanObliczen();
  UsunAutozapis();
  UsunKrokiCofania();
  ZapiszNaglowekZadania();
  zamknijEdytor = true;
  if (e.Naglowek().ModelZmieniony) {
    if (KomunikatEdytora("PYTANIE", "Do modelu wprowadzono zmiany", "Uruchomić obliczenia?", "Tak", "Nie"))
      SprawdzIUruchomSolver();
    else
      zamknijEdytor = false;
    return;
  }
  const bool prs = Istnieje("PRS"), prd = Istnieje("PRD");
  if (prs && prd) {
    if (s.Okno.MenuWynikow) s.Okno.MenuWynikow();
    zamknijEdytor = false;
    return;
  }
  UruchomProgramWynikow(prs ? "PRS" : prd ? "PRD" : "");
}

}  // namespace qd6::edytor
