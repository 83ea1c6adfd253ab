// The punching menu of the results window (see przebicie_okna.h).
#include "results/okno/przebicie_okna.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt_zestawy.h"
#include "results/listy/otwieracze.h"
#include "results/okno/dialog_przebicia.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/malarze.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

PrzebicieOkna::PrzebicieOkna(Wyniki& w, TFormWyniki& okno)
    : w_(w), Okno(okno), PopupMenuPrzebicie(&okno, "PopupMenuPrzebicie") {
  for (ui::MenuItem* p : {&Slup, &Filarek, &SilySPlyta, &SilySFund, &SilaTest}) {
    p->SetRadioItem(true);
    p->OnClick = [this, p](ui::Component*) { Wybierz(*p); };
  }
}

PrzebicieOkna::~PrzebicieOkna() = default;

void PrzebicieOkna::Wybierz(ui::MenuItem& pozycja) {
  pozycja.SetChecked(true);
  const bool plyta = w_.TypModelu() == TypModeluZadania::Plyta;
  if (&pozycja == &Slup && plyta)
    WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia::Slup);
  else if (&pozycja == &SilaTest && plyta)
    WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia::SilaTest);
  else
    Komunikat(w_, "INFORMACJA", "W opracowaniu");
}

void PrzebicieOkna::WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia rodzaj) {
  Wyniki& w = w_;
  const std::vector<zelbet::SprawdzoneMiejsce> sprawdzone = std::move(Stan.SprawdzoneMiejsca);
  const double bx = Stan.ZapamietaneBx, by = Stan.ZapamietaneBy;
  Stan = zelbet::Przebicie{};
  Stan.SprawdzoneMiejsca = sprawdzone;
  Stan.ZapamietaneBx = bx;
  Stan.ZapamietaneBy = by;
  Stan.Rodzaj = rodzaj;
  Wezel_ = Podpora_ = 0;
  Elementy_.clear();
  if (Formularz) Formularz->SetVisible(false);
  // The envelope is the load of a column support while more than one
  // variant is there.
  const bool slup = rodzaj == zelbet::RodzajPrzebicia::Slup;
  if (slup && w.LiczbaWariantow() > 1) w.BiezacyWariant = 0;
  WyborWToku = true;
  Okno.ZacznijWyborOdczytu(slup ? "Wybierz węzeł podparty" : "Wybierz miejsce obciążone");
  Okno.SpeedButtonZakoncz.SetVisible(true);
  TStanRysunku& r = w.Rysunek;
  OpisTrybuWyboru(w, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

bool PrzebicieOkna::Mysz(bool wDol, int x, int y) {
  Wyniki& w = w_;
  if (!w.Rysunek.WyborWToku) {
    WyborWToku = false;
    return false;
  }
  const auto okno = Przeciagniete(w.Listy, wDol, x, y);
  if (!okno) return true;
  // The test force: any shown node is the place.
  if (Stan.Rodzaj == zelbet::RodzajPrzebicia::SilaTest) {
    const std::vector<std::int32_t> wybrane = WyborOknem(w, *okno, RodzajWyboru::Punkty);
    if (!wybrane.empty()) ZakonczWyborPrzebicia(wybrane.front());
    return true;
  }
  // The nodes offered: the supports that are not piers.
  std::vector<TPodpora> pod;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return true;
  for (std::int32_t n : WyborOknem(w, *okno, RodzajWyboru::Punkty))
    for (std::size_t i = 0; i < pod.size(); ++i)
      if (pod[i].Wezel == n && pod[i].Scienna == 0) {
        Podpora_ = static_cast<std::int32_t>(i);
        ZakonczWyborPrzebicia(n);
        return true;
      }
  return true;
}

void PrzebicieOkna::ZakonczWyborPrzebicia(std::int32_t wezel) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  WyborWToku = false;
  r.WyborWToku = false;
  r.Metoda = MetodaWyboru::Brak;
  r.KomunikatRysunku.clear();
  Okno.SpeedButtonZakoncz.SetVisible(false);
  Okno.PokazMenuWyboru(false);
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();

  Wezel_ = wezel;
  zelbet::DanePrzebicia& d = Stan.Dane;
  d.Wezel = wezel;
  const Punkt3& p = w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)];
  d.X = p[0];
  d.Y = p[1];
  d.Z = p[2];
  const bool test = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilaTest;
  if (test) {
    // The size remembered from the place stored last, else 0,4 × 0,4 m.
    d.Bx = Stan.ZapamietaneBx > 0 ? Stan.ZapamietaneBx : 0.4;
    d.By = Stan.ZapamietaneBy > 0 ? Stan.ZapamietaneBy : 0.4;
    if (!ElementyWokolPrzebicia()) return;
    Stan.Sily = {};
    d.Wariant = 1;
    UstawWarstwe();
    PokazFormularz();
    return;
  }
  // A support type without column data stands for a 0,4 × 0,4 m column.
  std::vector<TPodpora> pod;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return;
  if (static_cast<std::size_t>(Podpora_) >= pod.size()) return;  // the file changed since the pick
  const TPodpora& s = pod[static_cast<std::size_t>(Podpora_)];
  if (s.Typ != 0) {
    if (!CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy)) return;
    const std::size_t t = static_cast<std::size_t>(s.Typ - 1);
    if (t >= typy.size() || (typy[t].Rodzaj != 1 && typy[t].Rodzaj != 2)) {
      Komunikat(w, "INFORMACJA", "W opracowaniu");
      return;
    }
  }
  d.Bx = d.By = 0.4;
  d.Alfa = 0;
  if (!ElementyWokolPrzebicia()) return;
  if (!ObciazeniaDoPrzebicia()) return;
  PokazFormularz();
}

void PrzebicieOkna::PokazFormularz() {
  Wyniki& w = w_;
  const bool test = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilaTest;
  if (!Formularz) Formularz = std::make_unique<TFormPrzebicie>(w, Stan);
  const bool en = NormaENZelbetu(w);
  const std::vector<std::string> klasy = KlasyBetonu(en);
  const std::size_t b = static_cast<std::size_t>(Zbo_.Beton);
  Formularz->KlasaBetonu = b >= 1 && b <= klasy.size() ? klasy[b - 1] : "";
  Formularz->Zbrojenie = Etykieta_;
  Formularz->OtulinaNominalna = OtulinaNominalna_;
  Formularz->LabelOpis.SetCaption(test ? "Przebicie siłą testową" : "Przebicie słupem(podporą)");
  Formularz->GroupBoxObc.SetCaption(test ? " Obciążenie " : " Obciążenie podpory ");
  Formularz->Opis = test ? "Obciążenie testowe" : "Słup";
  Formularz->PokazSileTestowa(test);
  Formularz->Pokaz();
}

bool PrzebicieOkna::ElementyWokolPrzebicia() {
  Wyniki& w = w_;
  zelbet::DanePrzebicia& d = Stan.Dane;
  Elementy_.clear();
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (e.Wezly[0] < 0) continue;
    if (std::find(std::begin(e.Wezly), std::end(e.Wezly), Wezel_) != std::end(e.Wezly))
      Elementy_.push_back(static_cast<std::int32_t>(i));
  }
  // No element at the node: nothing to read the plate from.
  if (Elementy_.empty()) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return false;
  }
  // The thinnest plate around the place.
  std::vector<TGrubosc> gru;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru)) return false;
  d.h = 0;
  for (std::int32_t i : Elementy_) {
    const std::size_t g = static_cast<std::size_t>(w.ElementyPlaskie[static_cast<std::size_t>(i)].Grubosc);
    if (g < 1 || g > gru.size()) continue;
    if (d.h == 0 || gru[g - 1].h < d.h) d.h = gru[g - 1].h;
  }
  // The design set of the first element's place gives the concrete.
  std::vector<TZbrojeniePlyty> zbp;
  std::vector<TZbrojenieObszaru> zbo;
  if (!w.Plik("ZBP", sizeof(TZbrojeniePlyty)).Istnieje() || !w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje()) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return false;
  }
  if (!CzytajPlik(w, w.Plik("ZBP", sizeof(TZbrojeniePlyty)), zbp)) return false;
  if (!CzytajPlik(w, w.Plik("ZBO", sizeof(TZbrojenieObszaru)), zbo) || zbo.empty()) return false;
  const std::size_t e0 = static_cast<std::size_t>(Elementy_.front());
  const int miejsce = e0 < zbp.size() && zbp[e0].Miejsce > 0 ? zbp[e0].Miejsce : 1;
  Zestaw_ = static_cast<std::size_t>(std::min<int>(miejsce, static_cast<int>(zbo.size())) - 1);
  const TZbrojenieObszaru& z = zbo[Zestaw_];
  const bool en = NormaENZelbetu(w);
  d.KlasaBetonu = z.Beton;
  d.WytrzymaloscBetonu = en ? z.Fck : z.WytrzKlasy;
  d.fctd = z.Fctd;
  Zbo_ = z;
  Zbp_.clear();
  for (std::int32_t i : Elementy_) {
    zelbet::ZbrojenieElementuPrzebicia r;
    const std::size_t k = static_cast<std::size_t>(i);
    if (k < zbp.size()) {
      const TZbrojeniePlyty& b = zbp[k];
      r.Jest = true;
      const std::size_t g = static_cast<std::size_t>(w.ElementyPlaskie[k].Grubosc);
      r.t = g >= 1 && g <= gru.size() ? gru[g - 1].h : d.h;
      for (int n = 0; n < 4; ++n) {
        r.Wymagane[n] = std::max(0.0f, b.Pola[n]);
        r.Zapewnione[n] = b.Zadane[n];
        r.Srednica[n] = b.Srednice[n];
        r.Otulina[n] = b.Otuliny[n];
        r.NumerSrednicy[n] = b.Srednice[n] > 0 ? NumerSrednicyPreta(en, b.Srednice[n]) : 0;
      }
    }
    Zbp_.push_back(r);
  }
  return true;
}

bool PrzebicieOkna::ObciazeniaDoPrzebicia() {
  Wyniki& w = w_;
  zelbet::DanePrzebicia& d = Stan.Dane;
  Stan.Sily = {};
  // The envelope of several variants and the factors of the EN code are
  // not in the check yet.
  if (w.LiczbaWariantow() != 1 || NormaENZelbetu(w)) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return false;
  }
  const int v = 1;
  d.Wariant = v;
  std::vector<TWynikReakcji> swr;
  if (!CzytajPlik(w, w.Plik("SWR", sizeof(TWynikReakcji)), swr)) return false;
  const TWynikReakcji* r = nullptr;
  for (const TWynikReakcji& x : swr)
    if (x.Wezel == Wezel_) {
      r = &x;
      break;
    }
  if (!r) {
    Komunikat(w, "UWAGA", "Brak obciążeń");
    return false;
  }
  // The point forces of the variant inside the column's field are not
  // added yet: a task with point forces stops here.
  std::vector<TSchematObciazen> war;
  if (w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war) != StanPliku::Ok) war.clear();
  const bool sily = std::any_of(war.begin(), war.end(), [](const TSchematObciazen& s) {
    return s.SilyRuchome != 0 || s.SilySkupione != 0 || s.SilyPolowe != 0;
  });
  if (sily) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return false;
  }
  const double gorny = w.MnoznikiDodatnie.empty() ? 1.0 : w.MnoznikiDodatnie[0];
  const double dolny = w.MnoznikiUjemne.empty() ? 1.0 : w.MnoznikiUjemne[0];
  auto moment = [&](double m) { return m * (m > 0 ? gorny : dolny); };
  Stan.Sily[0] = {r->Reakcje[2] * gorny, moment(r->Reakcje[3]), moment(r->Reakcje[4])};
  UstawWarstwe();
  return true;
}

void PrzebicieOkna::UstawWarstwe() {
  zelbet::DanePrzebicia& d = Stan.Dane;
  // The layer in use: the top one under an upward force.
  const int warstwa = Stan.Sily[0].Rz > 0 ? 3 : 1;
  const zelbet::ZbrojenieMiejscaPrzebicia zm = zelbet::CzytajZbrojenieMiejsca(Stan, Zbp_, warstwa, false);
  const int L = warstwa - 1;
  // Covers and diameters of the design set unless the elements agree on one.
  if (zm.Otuliny[0].size() != 1) d.cX = static_cast<std::int32_t>(std::lround(Zbo_.Otulina[L]));
  if (zm.Otuliny[1].size() != 1) d.cY = static_cast<std::int32_t>(std::lround(Zbo_.Otulina[L + 1]));
  if (zm.Srednice[0].size() != 1) d.FiX = Zbo_.Srednica[L];
  if (zm.Srednice[1].size() != 1) d.FiY = Zbo_.Srednica[L + 1];
  Etykieta_ = zm.Etykieta;
  OtulinaNominalna_ = {Zbo_.OtulinaMin[L], Zbo_.OtulinaMin[L + 1]};
}

void PrzebicieOkna::WypelnijGrupy(ui::MenuItem& podmenu, ui::MenuItem& pozycja) {
  podmenu.Clear();
  podmenu.Add("WszystkieSlupy", "Wszystkie słupy")->OnClick = [this, &pozycja](ui::Component*) { Wybierz(pozycja); };
  podmenu.Add("N1" + podmenu.Name(), "-");
  std::vector<TSilaZTekstu> slu;
  if (w_.Plik("SLU", sizeof(TSilaZTekstu)).CzytajWszystkie(slu) != StanPliku::Ok) slu.clear();
  // One item per group, in the order of its first area.
  std::vector<int> grupy;
  for (const TSilaZTekstu& s : slu) {
    if (std::find(grupy.begin(), grupy.end(), s.Slup) != grupy.end()) continue;
    grupy.push_back(s.Slup);
    auto wartosc = [this](double v) { return FormatujWartosc(w_.Liczby, 0, 4, 4, v); };
    const std::string rozmiar =
        s.b == 0 ? "fi=" + wartosc(s.a) + " m" : "dx=" + wartosc(s.a) + "x" + wartosc(s.b) + " m";
    podmenu.Add(podmenu.Name() + std::to_string(s.Slup), std::to_string(s.Slup) + "." + rozmiar)->OnClick =
        [this, &pozycja](ui::Component*) { Wybierz(pozycja); };
  }
}

void PrzebicieOkna::PokazMenuPrzebicia(double poziomPlyty, int x, int y) {
  Wyniki& w = w_;
  TFormWyniki& f = Okno;
  f.SpeedButtonZelbet.GetFont().Color = ui::clBlue;
  f.SpeedButtonRysy.GetFont().Color = ui::clBlue;
  f.SpeedButtonUg.GetFont().Color = ui::clBlue;
  f.SpeedButtonSlup.GetFont().Color = ui::clPurple;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Przebicie/Wybór miejsca");

  const TypModeluZadania typ = w.TypModelu();
  const bool plyta = typ == TypModeluZadania::Plyta;
  for (ui::MenuItem* p : {&Slup, &Filarek, &SilySPlyta, &SilySPlytaWyb, &SilySFund, &SilySFundWyb})
    p->SetVisible(false);
  Slup.SetCaption(typ == TypModeluZadania::Powloka ? "Podpora" : "Słup (podpora)");
  Filarek.SetCaption("Filarek");

  // The supports: a shown node in a plate, a node at the fragment's level
  // elsewhere; a pier-flagged support offers the pier of a plate.
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) != StanPliku::Ok) pod.clear();
  const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
  for (const TPodpora& p : pod) {
    const std::size_t i = static_cast<std::size_t>(p.Wezel - 1);
    if (p.Wezel < 1 || i >= w.WspolrzedneWezlow.size()) continue;
    if (plyta) {
      if (i < w.WidoczneWezly.size() && w.WidoczneWezly[i] != 0) Slup.SetVisible(true);
      if (p.Scienna != 0) Filarek.SetVisible(true);
    } else if (std::abs(w.WspolrzedneWezlow[i][2] - poziomPlyty) <= tol) {
      Slup.SetVisible(true);
    }
  }
  if (typ == TypModeluZadania::Powloka && w.LiczbaPretow() > 0) {
    Filarek.SetCaption("Słup (pręt)");
    Filarek.SetVisible(true);
  }

  // Point forces: some load case marks them and a file of them exists.
  std::vector<TSchematObciazen> war;
  if (w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war) != StanPliku::Ok) war.clear();
  const bool sily = std::any_of(war.begin(), war.end(), [](const TSchematObciazen& s) {
    return s.SilyRuchome != 0 || s.SilySkupione != 0 || s.SilyPolowe != 0;
  });
  if (sily && (w.Plik("SKU", 1).Istnieje() || w.Plik("SPR", 1).Istnieje() || w.Plik("SRU", 1).Istnieje())) {
    const bool podloze = w.Plik("EGR", 1).Istnieje();
    ui::MenuItem& pozycja = podloze ? SilySFund : SilySPlyta;
    ui::MenuItem& podmenu = podloze ? SilySFundWyb : SilySPlytaWyb;
    if (w.Plik("SLU", sizeof(TSilaZTekstu)).Istnieje()) {
      WypelnijGrupy(podmenu, pozycja);
      podmenu.SetVisible(true);
    } else {
      pozycja.SetVisible(true);
    }
  }
  PopupMenuPrzebicie.Changed();

  const bool tylkoTest = !Slup.Visible() && !Filarek.Visible() && !SilySPlyta.Visible() &&
                         !SilySPlytaWyb.Visible() && !SilySFund.Visible() && !SilySFundWyb.Visible();
  if (tylkoTest)
    SilaTest.Click();
  else
    PopupMenuPrzebicie.Popup(x, y);
}

}  // namespace qd6::wyniki
