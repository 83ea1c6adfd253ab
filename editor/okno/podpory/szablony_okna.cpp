// The template items of the "Podpory" menu: "Nowy..", "Zadaj..",
// "Edytuj.." and "Szablon z pliku..".
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/edycja/stan_edycji.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/podpory/do_szablonu.h"
#include "editor/okno/podpory/rysunek_szablonu.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/podpory/podpory.h"
#include "editor/podpory/szablon.h"
#include "editor/usuwanie.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {
constexpr const char* kPromptScianySzablonu = "Wybierz początek i koniec ściany";
}  // namespace

void OknoPodpor::PodlaczSzablony() {
  NowySzablon.OnClick = [this](ui::Component*) { NowySzablonPodpor(); };
  ZadajSzablon.OnClick = [this](ui::Component*) { ZadajSzablonZBazy(); };
  EdytujSzablon.OnClick = [this](ui::Component*) {
    okno_.ListaWyboru->Ukryj();
    NowySzablon.SetChecked(false);
    EdytujSzablon.SetChecked(true);
    okno_.KoniecTrybuEdycji(false, false);
    if (!CzytajPlikSzablonu()) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    PokazSzablon(false, true);
  };
  SzablonTXT.OnClick = [this](ui::Component*) { SzablonZPliku(); };
  // "Zakończ" of the wall pick of "Nowy.." opens the template form.
  auto zakoncz = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    const bool sciany = scianySzablonu_ && okno_.TekstPolecenia == kPromptScianySzablonu;
    scianySzablonu_ = false;
    if (zakoncz) zakoncz(c);
    if (sciany) OtworzSzablonPodpor();
  };
}

bool OknoPodpor::CzytajPlikSzablonu() {
  const std::string folder = platform::GetCurrentFolder();
  OpenDialogSzablon.InitialDir = FolderBazySzablonow(e_.Obliczenia.FolderProgramu);
  OpenDialogSzablon.DefaultExt = "sza";
  OpenDialogSzablon.Filter = "Szablony podpór|*.sza";
  OpenDialogSzablon.FileName.clear();
  bool przeczytany = false;
  if (OpenDialogSzablon.Execute()) {
    auto& sz = e_.Podpory.Szablon;
    const StanPliku st = CzytajSzablon(OpenDialogSzablon.FileName, sz.PozycjeSzablonu);
    if (st == StanPliku::Ok) {
      przeczytany = true;
      sz.Plik = OpenDialogSzablon.FileName;
      sz.ZmianaSzablonu = false;
    } else {
      static_cast<void>(OdczytUdany(e_, PlikZadania(OpenDialogSzablon.FileName, sizeof(TPozycjaSzablonu)), st));  // its message is shown
    }
  }
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  return przeczytany;
}

void OknoPodpor::PokazSzablon(bool nowy, bool edytowany) {
  auto& sz = e_.Podpory.Szablon;
  sz.PokazujSzablon = true;
  formSzablon_ = std::make_unique<TFormSzablon>(e_, &okno_, nowy, edytowany);
  formSzablon_->SetVisible(true);
  formSzablon_->Activate();
  okno_.KoniecTrybuEdycji(false, false);
}

bool OknoPodpor::OknoSzablonuOtwarte() const {
  return (formSzablon_ && formSzablon_->Otwarty()) || (formPrzesun_ && formPrzesun_->Otwarty());
}

void OknoPodpor::PrzesunSzablonPodpor(TFormSzablon* formularz) {
  formPrzesun_ = std::make_unique<TFormPrzesunPdp>(e_, &okno_, formularz);
  formPrzesun_->SetVisible(true);
  formPrzesun_->Activate();
  okno_.KoniecTrybuEdycji(false, false);
  okno_.Przerysuj();
}

void OknoPodpor::ZadajSzablonZBazy() {
  okno_.ListaWyboru->Ukryj();
  NowySzablon.SetChecked(false);
  EdytujSzablon.SetChecked(false);
  okno_.KoniecTrybuEdycji(false, false);
  SkasujElementy(e_, false);
  if (CzytajPlikSzablonu()) {
    auto& sz = e_.Podpory.Szablon;
    sz.KopiaWspolrzednych = e_.WspolrzedneWezlow;
    if (e_.Naglowek().LiczbaPodpor == 0 ||
        KomunikatEdytora(e_, "PYTANIE", "Są podpory", "Dodać/Zamienić?", "Tak", "Nie")) {
      // The command buttons stay locked until the shift dialog ends.
      PrzesunSzablonPodpor(nullptr);
      return;
    }
    sz.PozycjeSzablonu.clear();
    sz.KopiaWspolrzednych.clear();
  }
  okno_.KoniecTrybuEdycji(true, true);
}

void OknoPodpor::SzablonZPliku() {
  okno_.ListaWyboru->Ukryj();
  NowySzablon.SetChecked(false);
  EdytujSzablon.SetChecked(false);
  okno_.KoniecTrybuEdycji(false, false);
  SkasujElementy(e_, false);
  auto& sz = e_.Podpory.Szablon;
  sz.PozycjeSzablonu.clear();
  sz.Plik.clear();
  const std::string folder = platform::GetCurrentFolder();
  OpenDialogSzablon.InitialDir = folder;
  OpenDialogSzablon.DefaultExt = "TXT";
  OpenDialogSzablon.Filter = "Pliki tekstowe|*.txt";
  OpenDialogSzablon.FileName.clear();
  if (!OpenDialogSzablon.Execute()) {
    static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  std::vector<std::string> wiersze;
  {
    std::ifstream plik(OpenDialogSzablon.FileName, std::ios::binary);
    std::string w;
    while (std::getline(plik, w)) {
      if (!w.empty() && w.back() == '\r') w.pop_back();
      wiersze.push_back(platform::Cp1250NaUtf8(w));
    }
  }
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  sz.PozycjeSzablonu = SzablonZTekstu(e_, wiersze, e_.Obliczenia.FolderProgramu);
  sz.KopiaWspolrzednych = e_.WspolrzedneWezlow;
  sz.SzablonZTekstu = true;
  sz.ZmianaSzablonu = true;
  PokazSzablon(false, false);
}


// "Nowy..": the model's column supports become entries at their nodes,
// turned as their node systems are; with wall supports in the model as
// well, "Do szablonu" asks for columns, walls or both, and the walls are
// picked on the sketch, each leg of a pick one wall entry; "Zakończ" opens
// the form with the template marked as changed.
void OknoPodpor::NowySzablonPodpor() {
  okno_.ListaWyboru->Ukryj();
  NowySzablon.SetChecked(true);
  EdytujSzablon.SetChecked(false);
  okno_.KoniecTrybuEdycji(false, false);
  const bool saPojedyncze = std::any_of(e_.PodporyWezlow.begin(), e_.PodporyWezlow.end(),
                                        [](const TPodpora& p) { return p.Scienna == 0; });
  const bool saScienne = std::any_of(e_.PodporyWezlow.begin(), e_.PodporyWezlow.end(),
                                     [](const TPodpora& p) { return p.Scienna != 0; });
  bool slupy = true, sciany = saScienne;
  if (saPojedyncze && saScienne) {
    TFormDoSzablonu d;
    okno_.NaMiejsceDialogu(d);
    if (d.ShowModal() != ui::mrOk) {
      NowySzablon.SetChecked(false);
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    slupy = d.CheckBoxSlupy.Checked();
    sciany = d.CheckBoxSciany.Checked();
  }
  auto& sz = e_.Podpory.Szablon;
  sz.PozycjeSzablonu.clear();
  sz.Plik.clear();
  std::vector<TTypPodpory> typy;
  if (e_.Pliki().TYP.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  std::vector<TUkladWezla> uklady;
  if (e_.Pliki().KIW.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().KIW, uklady));  // read only: a damaged file gives its whole records
  for (const TPodpora& p : e_.PodporyWezlow) {
    if (!slupy) break;
    if (p.Scienna || p.Typ < 1 || p.Typ > typy.size() || p.Wezel < 1 || p.Wezel > e_.LiczbaWezlow()) continue;
    const TTypPodpory& t = typy[p.Typ - 1];
    // A template entry describes a column or a wall: a rigid or elastic
    // support would come back from it as a wall of no stiffness.
    if (t.Rodzaj != kPodporaSlup) continue;
    const TWezel& w = e_.WspolrzedneWezlow[p.Wezel - 1];
    TPozycjaSzablonu s{};
    s.Rodzaj = kPozycjaSlup;
    s.X = w.x, s.Y = w.y;
    s.Opis = TypNaPozycjeSzablonu(e_, t);
    for (const TUkladWezla& u : uklady) {
      if (u.Wezel != p.Wezel) continue;
      if (u.Rodzaj == RodzajUkladuWezla::Katy && u.KatZ != 0) s.Kat = u.KatZ;
      else if (u.Rodzaj == RodzajUkladuWezla::JedenPunkt) s.Kat = std::atan2(u.Punkt1[1] - w.y, u.Punkt1[0] - w.x) * 180 / std::numbers::pi;
    }
    s.Opis.KatObrotu = s.Kat;
    sz.PozycjeSzablonu.push_back(s);
  }
  sz.ZmianaSzablonu = true;
  if (!sciany) {
    PokazSzablon(true, false);
    return;
  }
  // The walls alone are shown when a wall type has them.
  const bool widokScian = std::any_of(e_.PodporyWezlow.begin(), e_.PodporyWezlow.end(), [&](const TPodpora& p) {
    return p.Scienna && p.Typ >= 1 && p.Typ <= typy.size() && typy[p.Typ - 1].Rodzaj == kPodporaSciana;
  });
  if (widokScian && okno_.Fragmenty) okno_.Fragmenty->TylkoPodporyClick(static_cast<std::uint8_t>(kPodporaSciana));
  okno_.EdycjaGeometrii->RozpocznijWyborPunktow(kPromptScianySzablonu, false, [this] { DodajScianyDoSzablonu(); });
  // The ends of a wall are nodes with supports.
  std::vector<std::uint8_t>& maska = e_.Edycja.WezelDoWyboru;
  maska.assign(std::max(e_.LiczbaWezlow(), 0), 0);
  for (const TPodpora& p : e_.PodporyWezlow)
    if (p.Wezel >= 1 && static_cast<std::size_t>(p.Wezel) <= maska.size()) maska[p.Wezel - 1] = 1;
  scianySzablonu_ = true;
  sz.PokazujSzablon = true;
  okno_.SpeedButtonZakoncz.SetVisible(true);
  okno_.Przerysuj();
}

void OknoPodpor::DodajScianyDoSzablonu() {
  auto& pw = e_.Edycja.PunktyWyboru;
  // A free point of the plane is no wall end.
  if (!pw.empty() && pw.back().Numer <= 0) pw.pop_back();
  if (pw.size() < 2) return;
  std::vector<TPunkt3> punkty;
  for (const auto& p : pw) punkty.push_back({p.x, p.y, p.z});
  pw.clear();
  std::vector<TTypPodpory> typy;
  if (e_.Pliki().TYP.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  auto& sz = e_.Podpory.Szablon;
  for (std::size_t i = 0; i + 1 < punkty.size(); ++i) {
    const TPunkt3 &a = punkty[i], &b = punkty[i + 1];
    const std::vector<std::uint8_t> t = TypyScianNaOdcinku(e_, typy, a, b, e_.Naglowek().Odchylka);
    if (t.empty()) continue;  // no wall support on this leg
    if (std::any_of(t.begin(), t.end(), [&](std::uint8_t x) { return x != t.front(); })) {
      KomunikatEdytora(e_, "BŁĄD", "Różne typy ścian", "", "OK");
      break;
    }
    TPozycjaSzablonu s{};
    s.Rodzaj = kPozycjaSciana;
    s.X = a.x, s.Y = a.y, s.Xk = b.x, s.Yk = b.y;
    s.Opis = TypNaPozycjeSzablonu(e_, typy[t.front() - 1]);
    sz.PozycjeSzablonu.push_back(s);
    const auto sciany = std::count_if(sz.PozycjeSzablonu.begin(), sz.PozycjeSzablonu.end(),
                                      [](const TPozycjaSzablonu& p) { return p.Rodzaj == kPozycjaSciana; });
    TOdczytRysunku o{};
    o.Rodzaj = kOdczytSzablonu;
    o.Numer = 0;
    o.DrugiNumer = static_cast<std::int32_t>(sciany);
    o.Wartosc1 = (a.x + b.x) / 2;
    o.Wartosc2 = (a.y + b.y) / 2;
    e_.Opisy.OdczytyRysunku.push_back(o);
  }
  okno_.Przerysuj();
}

void OknoPodpor::OtworzSzablonPodpor() {
  if (okno_.Fragmenty && FragmentPokazany(e_)) okno_.Fragmenty->CalyModelFragClick();
  UsunOpisySzablonu(e_);
  PokazSzablon(true, false);
}

}  // namespace qd6::edytor
