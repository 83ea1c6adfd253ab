#include "results/design/stal/stal_forma_wynik.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/przekroj_z_opisu.h"
#include "common/rekordy_skv.h"
#include "komunikaty/zwrot_sekvio.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_raport.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

using Punkt2 = std::array<double, 2>;

std::int32_t LiczbaPrzekrojow(const Wyniki& w) {
  return static_cast<std::int32_t>(w.Plik("PRZ", sizeof(TPrzekroj)).LiczbaRekordow());
}

// Waits for the hand-back file of the section program; false when it never
// came.
bool CzekajNaZwrot(const Wyniki& w, const std::string& skv, bool& zaakceptowano) {
  StanPliku stan = StanPliku::Brak;
  if (!CzekajNaZwrotSekvio(skv, zaakceptowano, stan)) return false;
  static_cast<void>(OdczytUdany(w, PlikZadania(skv, 1), stan));  // its message is shown
  return true;
}

}  // namespace

std::array<Punkt2, 2> PunktySkrajne(const std::vector<std::vector<Punkt2>>& zarysy, int os, bool najwieksza) {
  const int inna = 1 - os;
  double skrajna = 0;
  for (const auto& z : zarysy)
    for (const Punkt2& p : z)
      if (najwieksza ? p[os] > skrajna : p[os] < skrajna) skrajna = p[os];
  std::vector<Punkt2> punkty;
  for (const auto& z : zarysy)
    for (const Punkt2& p : z)
      if (p[os] == skrajna) punkty.push_back(p);
  if (punkty.empty()) return {Punkt2{0, 0}, Punkt2{0, 0}};
  if (punkty.size() == 1) return {punkty[0], punkty[0]};
  Punkt2 a = punkty[0], b = punkty[0];
  double naj = -1e20, min = 1e20;
  for (const Punkt2& p : punkty) {
    if (p[inna] > naj) {
      naj = p[inna];
      a = p;
    }
    if (p[inna] < min) {
      min = p[inna];
      b = p;
    }
  }
  if ((a[inna] >= 0) == (b[inna] >= 0)) {
    const Punkt2 c = std::fabs(a[inna]) >= std::fabs(b[inna]) ? a : b;
    return {c, c};
  }
  return {a, b};
}

TPrzekroj RekordPrzekrojuZOpisu(const std::vector<TRekordPrzekrojuPlik>& rek, std::uint8_t kodObrotu) {
  TPrzekroj p{};
  if (rek.empty()) return p;
  const TRekordPrzekrojuPlik& r0 = rek[0];
  const TParametryPrzekroju& P = r0.Parametry;
  const double a = P.Alfa + kodObrotu * M_PI / 2;
  std::vector<std::vector<Punkt2>> zarysy;
  for (std::size_t i = 1; i < rek.size(); ++i) {
    std::vector<Punkt2> z;
    for (int j = 0; j < std::clamp(rek[i].LiczbaPunktow - 1, 0, 37); ++j) {
      const double x = rek[i].Zarys[j].x - P.xS, y = rek[i].Zarys[j].y - P.yS;
      z.push_back({x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a)});
    }
    zarysy.push_back(z);
  }
  p = PrzekrojZOpisu(r0);
  // Steel sections of kind 4 other than family 3 are read as variable too.
  if (r0.RodzajPrzekroju() == StronaPrzekroju::Proste && r0.KodyRodzaju[1] != 3) p.Zmienny = 1;
  const std::pair<int, bool> kolejnosc[4] = {{0, true}, {1, true}, {0, false}, {1, false}};
  for (const auto& [os, naj] : kolejnosc) {
    const auto pary = PunktySkrajne(zarysy, os, naj);
    for (const Punkt2& q : {pary[1], pary[0]}) {
      bool jest = false;
      for (int i = 0; i < p.LiczbaPunktow; ++i)
        if (p.Punkty[i][0] == q[0] && p.Punkty[i][1] == q[1]) jest = true;
      if (!jest && p.LiczbaPunktow < 8) {
        p.Punkty[p.LiczbaPunktow][0] = q[0];
        p.Punkty[p.LiczbaPunktow][1] = q[1];
        ++p.LiczbaPunktow;
      }
    }
  }
  return p;
}

TFormWynikSt::TFormWynikSt(Wyniki& wyniki) : Form("TFormWynikSt"), w_(wyniki) {
  SetCaption("Nośność elementu stalowego");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Panel1.SetColor(ui::clAqua);
  LabelPrzNapis.SetCaption("Przekrój:");
  LabelEleNapis.SetCaption("Element:");
  LabelSmuk.SetCaption("Smukłość:");
  LabelZwich.SetCaption("Ze zwichrzeniem");
  GroupBoxZmiana.SetCaption(" Zmiana przekroju ");
  RadioButtonCaly.SetCaption("W całym modelu");
  RadioButtonCaly.SetChecked(true);
  RadioButtonWybrane.SetCaption("W wybranym miejscu");
  RadioButtonFragment.SetCaption("W aktualnym fragmencie");
  LabelModel.SetCaption("Inny przekrój z modelu");
  LabelModel.SetVisible(false);
  ComboBoxPrz.Style = ui::csDropDownList;
  ComboBoxPrz.SetVisible(false);
  SpeedButtonSekvio.SetCaption("Przekrój obliczany");
  SpeedButtonBaza.SetCaption("Przekrój z bazy");
  SpeedButtonRysuj.SetCaption("[R]ysuj");
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonZapis.SetCaption("Zapisać do pliku");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonWroc.SetCaption("Wróć");
  ButtonOK.SetCaption("OK");
  // The utilisations, the deflection and the slenderness on the tinted
  // panel (values the activation writes), the picture, list and file
  // buttons under it; the change of section beside it and the buttons.
  const auto wartosc = [](ui::Label& l) { return ui::Item(&l).Texts({"999,99"}); };
  ui::Describe(
      *this,
      ui::Row{ui::Column{ui::Group(Panel1, {ui::Grid(2, {&LabelPrzNapis, wartosc(LabelPrz), &LabelEleNapis, wartosc(LabelEle)}),
                                            ui::Item(&LabelUg).Texts({"Strzałka: 9999,99mm", "Ugięcie: 9999,99mm"}),
                                            ui::Grid(2, {&LabelSmuk, wartosc(LabelWS)}),
                                            ui::Item(&LabelZwich).Texts({"Bez zwichrzenia", "Bez zginania"})}),
                         ui::Row{&SpeedButtonRysuj, &SpeedButtonLista}, ui::Fill(SpeedButtonZapis)},
              ui::Column{ui::Group(GroupBoxZmiana, {&RadioButtonCaly, &RadioButtonWybrane, &RadioButtonFragment, &LabelModel,
                                                    ui::Fill(ComboBoxPrz), ui::Fill(SpeedButtonSekvio),
                                                    ui::Fill(SpeedButtonBaza)}),
                         ui::Stretch(), ui::Buttons{&SpeedButtonHelp, &SpeedButtonWroc, &ButtonOK}}});
  OnActivate = [this](ui::Component*) {
    if (!aktywowany_) FormActivate();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonWroc.OnClick = [this](ui::Component*) { LabelWrocClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { LabelListaClick(); };
  SpeedButtonRysuj.OnClick = [this](ui::Component*) { SpeedButtonRysujClick(); };
  SpeedButtonSekvio.OnClick = [this](ui::Component*) { LabelSekvioClick(); };
  SpeedButtonBaza.OnClick = [this](ui::Component*) { LabelBazaClick(); };
  ComboBoxPrz.OnChange = [this](ui::Component*) { ComboBoxPrzChange(); };
  for (ui::RadioButton* r : {&RadioButtonCaly, &RadioButtonWybrane, &RadioButtonFragment})
    r->OnClick = [this](ui::Component*) { RadioButtonWybraneClick(); };
  SpeedButtonZapis.OnClick = [this](ui::Component*) { SpeedButtonZapisClick(); };
  auto pomoc = [this] { PokazOpisHasla(w_.Sufler, 2, Drewno ? "Drewno/Nośność elementu" : "Stal/Nośność elementu"); };
  SpeedButtonHelp.OnClick = [pomoc](ui::Component*) { pomoc(); };
  ButtonOK.OnKeyPress = [this, pomoc](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, pomoc); };
}

void TFormWynikSt::FormActivate() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  aktywowany_ = true;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, Drewno ? "Drewno/Nośność elementu" : "Stal/Nośność elementu");
  SpeedButtonZapis.SetHint(Drewno ? "Zapis przekroju do pliku .DTX" : "Zapis przekroju do pliku .STX");
  std::vector<TPrzekroj> prz;
  static_cast<void>(CzytajPlik(w, w.Plik("PRZ", sizeof(TPrzekroj)), prz));  // its message is shown
  ComboBoxPrz.Items().Clear();
  for (std::size_t i = 0; i < prz.size(); ++i) ComboBoxPrz.Items().Add(std::to_string(i + 1) + "." + prz[i].Nazwa.Tekst());
  ComboBoxPrz.SetItemIndex(prz.empty() ? -1 : 0);
  RadioButtonFragment.SetVisible(s.Okno.FragmentPokazany && s.Okno.FragmentPokazany());
  if (s.JestCiegno) {
    LabelUg.SetVisible(false);
    LabelSmuk.SetVisible(false);
    LabelWS.SetVisible(false);
  }
}

void TFormWynikSt::RadioButtonWybraneClick() {
  const bool inny = !RadioButtonCaly.Checked();
  ComboBoxPrz.SetVisible(inny);
  LabelModel.SetVisible(inny);
}

bool TFormWynikSt::Pytanie() {
  const char* t = RadioButtonCaly.Checked()     ? "Zmienić przekrój w całym modelu?"
                  : RadioButtonWybrane.Checked() ? "Zmienić przekrój w wybranym miejsce?"
                                                 : "Zmienić przekrój w pokazanym fragmencie?";
  return !Komunikat(w_, "PYTANIE", t, "", "Nie", "Tak");
}

void TFormWynikSt::ZmienPrzekrojeBarow(std::int32_t poprzedni, bool zBelkami) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const std::uint8_t nowy = static_cast<std::uint8_t>(s.BiezacyPrzekroj);
  std::vector<std::int32_t> prety;
  if (RadioButtonWybrane.Checked()) {
    prety = s.ZbiorWyboru;
  } else if (RadioButtonFragment.Checked()) {
    for (std::int32_t p = 1; p <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++p)
      if (PretWidoczny(w, p) && w.ElementyPretowe[p - 1].Przekroj == poprzedni) prety.push_back(p);
  }
  for (std::int32_t p : prety)
    if (p >= 1 && p <= static_cast<std::int32_t>(w.ElementyPretowe.size())) w.ElementyPretowe[p - 1].Przekroj = nowy;
  if (!zBelkami || prety.empty()) return;
  const PlikZadania bel = w.Plik("BEL", sizeof(TPret));
  std::vector<TPret> rek;
  if (bel.CzytajWszystkie(rek) != StanPliku::Ok) return;
  for (std::int32_t p : prety) {
    const std::int32_t k = NumerPretaModelu(w, p);
    if (k >= 1 && k <= static_cast<std::int32_t>(rek.size())) rek[k - 1].Przekroj = nowy;
  }
  static_cast<void>(ZapisUdany(w, bel, bel.ZapiszWszystkie(rek)));  // its message is shown
}

bool TFormWynikSt::WczytajPrzekrojZPliku(const std::string& plik) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  std::vector<TRekordPrzekrojuPlik> rek;
  if (PlikZadania(plik, sizeof(TRekordPrzekrojuPlik)).CzytajWszystkie(rek) != StanPliku::Ok || rek.size() < 2)
    return false;
  std::uint8_t kod = 0;
  if (!s.ZbiorWyboru.empty()) kod = w.ElementyPretowe[s.ZbiorWyboru[0] - 1].ObrotPrzekroju;
  const TPrzekroj p = RekordPrzekrojuZOpisu(rek, kod);
  const PlikZadania prz = w.Plik("PRZ", sizeof(TPrzekroj));
  const std::int64_t n = prz.LiczbaRekordow();
  const std::int64_t nr = std::min<std::int64_t>(s.BiezacyPrzekroj - 1, n);
  return prz.ZapiszRekordSurowy(nr, &p) == StanPliku::Ok;
}

void TFormWynikSt::ZmienionoPrzekroj(std::int32_t poprzedni, bool zBelkami) {
  Wyniki& w = w_;
  w.Stal.PrzekrojZmieniony = true;
  ZmienPrzekrojeBarow(poprzedni, zBelkami);
  w.NaglowekZadania.ModelZmieniony = 1;
  ZapiszNaglowekZadania(w);
  (void)CzytajOpisPrzekrojuStali(w, 0);  // its message is shown where the file is missing
  SetModalResult(ui::mrAbort);
}

void TFormWynikSt::LabelSekvioClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Przekrój/Obliczany");
  if (!Pytanie()) return;
  const std::int32_t poprzedni = s.BiezacyPrzekroj;
  std::string plik = NazwaPlikuNumerowana(w, poprzedni);
  const bool czesciowa = !RadioButtonCaly.Checked();
  if (czesciowa) {
    const std::int32_t nowy = LiczbaPrzekrojow(w) + 1;
    if (nowy > 255) {
      Komunikat(w_, "UWAGA", "Model ma już 255 przekrojów", "Zmień przekrój w całym modelu");
      return;
    }
    s.BiezacyPrzekroj = nowy;
    const std::string nowyPlik = NazwaPlikuNumerowana(w, nowy);
    if (!platform::CopyFile(plik, nowyPlik, false)) {
      static_cast<void>(ZapisUdany(w, PlikZadania(nowyPlik, 1), StanPliku::BladZapisu));  // its message only
      s.BiezacyPrzekroj = poprzedni;
      return;
    }
    plik = nowyPlik;
  }
  const std::string skv = (w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder) + "/" + NazwaPlikuSKV;
  static_cast<void>(platform::RemoveFile(skv));  // clean-up: best effort
  std::string powod;
  if (!platform::Shell::execute(platform::ProgramFolder() + "/Sekvio6", {plik}, w.Folder, &powod)) {
    Komunikat(w_, "BŁĄD", "Nie można uruchomić programu Sekvio6", powod);
    s.BiezacyPrzekroj = poprzedni;
    return;
  }
  bool zaakceptowano = false;
  if (!CzekajNaZwrot(w, skv, zaakceptowano) || !zaakceptowano) {
    // Left without accepting: nothing changes, not even the copy made for
    // the new section number.
    if (czesciowa) static_cast<void>(platform::RemoveFile(plik));  // clean-up: best effort
    s.BiezacyPrzekroj = poprzedni;
    return;
  }
  if (!WczytajPrzekrojZPliku(plik)) {
    s.BiezacyPrzekroj = poprzedni;
    ButtonOK.SetFocus();
    return;
  }
  ZmienionoPrzekroj(poprzedni, true);
}

void TFormWynikSt::LabelBazaClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Przekrój/Czytany");
  if (!Pytanie()) return;
  std::string obraz;
  if (!s.Okno.WybierzPlikPrzekroju || !s.Okno.WybierzPlikPrzekroju(obraz)) return;
  const std::string opis = obraz.size() >= 3 ? obraz.substr(0, obraz.size() - 3) + "PRM" : obraz;
  if (!platform::FileExists(opis)) {
    Komunikat(w_, "BŁĄD", "Nie ma pliku z opisem przekroju");
    return;
  }
  const std::int32_t poprzedni = s.BiezacyPrzekroj;
  if (!RadioButtonCaly.Checked()) s.BiezacyPrzekroj = LiczbaPrzekrojow(w) + 1;
  const std::string plik = NazwaPlikuNumerowana(w, s.BiezacyPrzekroj);
  // A copy that fails would leave an older description under the number.
  if (!platform::CopyFile(opis, plik, false)) {
    static_cast<void>(ZapisUdany(w, PlikZadania(plik, 1), StanPliku::BladZapisu));  // its message only
    s.BiezacyPrzekroj = poprzedni;
    return;
  }
  if (!WczytajPrzekrojZPliku(plik)) {
    s.BiezacyPrzekroj = poprzedni;
    return;
  }
  ZmienionoPrzekroj(poprzedni, false);
}

void TFormWynikSt::ComboBoxPrzChange() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  if (ComboBoxPrz.ItemIndex() < 0) return;
  const std::int32_t poprzedni = s.BiezacyPrzekroj;
  s.BiezacyPrzekroj = ComboBoxPrz.ItemIndex() + 1;
  ZmienionoPrzekroj(poprzedni, false);
}

void TFormWynikSt::SpeedButtonZapisClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const std::string ext = s.TrybWymiarowaniaElementu ? "STX" : "DTX";
  bool odNowa = false;
  if (platform::FileExists(w.Sciezka(ext))) {
    const bool nie = s.TrybWymiarowaniaElementu ? Komunikat(w_, "PYTANIE", "Plik istnieje. Dopisać?", "Nie - zapis od nowa", "Nie", "Tak")
                                                : Komunikat(w_, "PYTANIE", "Plik istnieje", "Dopisać?", "Nie", "Tak");
    odNowa = nie;
  }
  const std::int32_t pret = s.ZbiorWyboru.empty() ? 0 : NumerPretaModelu(w, s.ZbiorWyboru[0]);
  const std::string linia = LiniaZmianyPrzekroju(pret, s.BiezacyPrzekroj, s.OpisPrzekrojuStali.Nazwa, LabelPrz.Caption(),
                                                 LabelEle.Caption(), LabelUg.Caption(), LabelWS.Caption());
  ZapiszZmianePrzekroju(w, ext, linia, odNowa);
}

void TFormWynikSt::SpeedButtonRysujClick() {
  TStanStali& s = w_.Stal;
  if (!s.Okno.DrukujRysunek) return;
  s.PodsumowanieElementu = true;
  s.Okno.DrukujRysunek();
  s.PodsumowanieElementu = false;
}

void TFormWynikSt::LabelListaClick() {
  TStanStali& s = w_.Stal;
  if (s.Okno.PokazListeRaportu)
    s.Okno.PokazListeRaportu(w_.Drewno.TrybDrewna ? "Wymiarowanie drewnianego elementu" : "Wymiarowanie stalowego elementu",
                             0);
}

void TFormWynikSt::ButtonOKClick() {
  TStanStali& s = w_.Stal;
  s.ZbiorWyboru.clear();
  if (s.Okno.ZakonczWybor) s.Okno.ZakonczWybor();
  s.KlasaZadana = false;
  SetModalResult(ui::mrOk);
}

void TFormWynikSt::LabelWrocClick() {
  // An open summary of the member closes as by its own OK first.
  if (w_.Listy.ZamknijZestawienie) w_.Listy.ZamknijZestawienie();
  SetModalResult(ui::mrAbort);
}

void WypelnijWynikStali(Wyniki& w, TFormWynikSt& r) {
  TStanStali& s = w.Stal;
  auto czerwony = [](ui::Label& l, bool c) { l.GetFont().Color = c ? ui::clRed : ui::clWindowText; };
  r.LabelPrz.SetCaption(F(w, 2, s.WytezeniePrzekroju));
  czerwony(r.LabelPrz, s.WytezeniePrzekroju > 1);
  s.WytezenieElementu = std::max(s.WytezenieElementu, s.WytezeniePrzekroju);
  r.LabelEle.SetCaption(F(w, 2, s.WytezenieElementu));
  czerwony(r.LabelEle, s.WytezenieElementu > 1);
  if (w.TypModelu() > TypModeluZadania::Krata3D) {
    RekordStali rek = Rekord(s, s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0]);
    const double n = rek ? rek.Ugiecie(w) : 350;
    const TStanWymiarowania& m = w.Wymiarowanie;
    const double dop = n > 0 ? (m.Wspornik ? 2 : 1) * m.DlugoscPrzesla / n : 0;
    r.LabelUg.SetCaption(std::string(m.Wspornik ? "Ugięcie: " : "Strzałka: ") + F(w, 2, m.UgiecieElementu * 1000) + "mm");
    czerwony(r.LabelUg, m.UgiecieElementu > dop);
  } else {
    r.LabelUg.SetVisible(false);
  }
  r.LabelWS.SetCaption(F(w, 0, s.SmukloscElementu));
  czerwony(r.LabelWS, s.SmukloscElementu > 250);
  if (s.SilaSciskajaca == 0) {
    r.LabelWS.SetVisible(false);
    if (s.SilaRozciagajaca > 0)
      r.LabelSmuk.SetCaption("Rozciąganie");
    else
      r.LabelSmuk.SetVisible(false);
  }
  if (w.Wymiarowanie.SilyElementu.JestMoment())
    r.LabelZwich.SetCaption(s.ZwichrzenieUwzglednione ? "Ze zwichrzeniem" : "Bez zwichrzenia");
  else
    r.LabelZwich.SetCaption("Bez zginania");
}

namespace {

const ui::FormRegistration kRejestracjaWynikuSt = RejestracjaFormy<TFormWynikSt>("TFormWynikSt");

}  // namespace

}  // namespace qd6::wyniki
