#include "editor/okno/edycja/grupy_elementow.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/rekordy_solvera.h"
#include "common/typ_modelu.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string PozycjaGrupy(const Edytor& e, std::size_t i) {
  return std::to_string(i + 1) + "." + e.GrupyElementow[i].Nazwa.Tekst();
}

// A group made or joined in the dialogs is chosen from the start.
TGrupaElementow NowaGrupa(const std::string& nazwa) {
  TGrupaElementow g{};
  g.Oznaczona = 1;
  g.Nazwa.Ustaw(nazwa);
  return g;
}

// The name dialog "Opis grupy elementów" with the text given; true on its
// OK, with the typed name.
bool NazwaGrupy(const ui::TPoint& gdzie, bool wSrodku, const Edytor& e, std::string& nazwa) {
  TFormOpis d;
  d.SetCaption("Opis grupy elementów");
  d.EditOpis.SetText(nazwa);
  const ui::TPoint miejsce =
      wSrodku ? ui::TPoint{std::max(0, e.Widok.SzerokoscSzkicu / 2 - d.Width() / 2), e.Widok.WysokoscSzkicu / 2} : gdzie;
  NaMiejscu(d, miejsce);
  if (d.ShowModal() != ui::mrOk) return false;
  nazwa = d.EditOpis.Text();
  return true;
}

// The default name of a new group: "Nowa" for the first; else the last
// group's name, whose trailing number goes up by one when the name holds a
// blank ("Grupa 3" gives "Grupa 4").
std::string DomyslnaNazwa(const Edytor& e) {
  if (e.GrupyElementow.empty()) return "Nowa";
  std::string n = e.GrupyElementow.back().Nazwa.Tekst();
  if (n.empty() || n.back() < '0' || n.back() > '9' || n.find(' ') == std::string::npos) return n;
  std::size_t k = n.size();
  while (k > 0 && n[k - 1] >= '0' && n[k - 1] <= '9') --k;
  // At most nine digits are counted, so the number never overflows.
  const std::string cyfry = n.substr(std::max(k, n.size() > 9 ? n.size() - 9 : 0));
  const long long liczba = std::stoll(cyfry);
  return n.substr(0, n.size() - cyfry.size()) + std::to_string(liczba + 1);
}

// Whether some bar or plane element is removed (its first node below 0).
bool SaUsuniete(const Edytor& e) {
  return std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(), [](const TPret& p) { return p.Wezel1 < 0; }) ||
         std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                     [](const TElementPlaski& p) { return p.Wezly[0] < 0; });
}

// The group numbers put into the solver's copy of the elements, when the
// copy holds one record per element.
template <typename R, typename E, typename G>
void PrzepiszGrupySolvera(const Edytor& e, const PlikZadania& plik, const std::vector<E>& elementy, G grupa) {
  if (!plik.Istnieje()) return;
  std::vector<R> rek;
  if (plik.CzytajWszystkie(rek) != StanPliku::Ok || rek.size() != elementy.size()) return;
  for (std::size_t i = 0; i < rek.size(); ++i) grupa(rek[i]) = elementy[i].Grupa;
  static_cast<void>(ZapisUdany(e, plik, plik.ZapiszWszystkie(rek)));  // its message is shown
}

// The bars (with the vectors they refer to) or the plane elements written;
// a file that could not be written is named.
void ZapiszElementyGrup(Edytor& e, bool prety, bool plaskie) {
  std::string blad;
  if (prety) blad = ZapiszPrety(e);
  if (prety && blad.empty()) blad = ZapiszWezly(e);
  if (plaskie && blad.empty()) blad = ZapiszPlaskie(e);
  if (!blad.empty())
    KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
}

// The group number given to the picked bars or plane elements.
void DajGrupe(Edytor& e, const std::vector<std::int32_t>& wybrane, bool prety, std::uint8_t numer) {
  for (std::int32_t n : wybrane) {
    if (prety && n >= 1 && static_cast<std::size_t>(n) <= e.ElementyPretowe.size())
      e.ElementyPretowe[n - 1].Grupa = numer;
    if (!prety && n >= 1 && static_cast<std::size_t>(n) <= e.ElementyPlaskie.size())
      e.ElementyPlaskie[n - 1].Grupa = numer;
  }
}

}  // namespace

// --- The list shared by the group dialogs -----------------------------------

void ListaGrup::Podlacz(std::function<void()> klik) {
  lista_.OnKeyDown = [this, klik](ui::Component*, ui::Word& k, ui::ShiftState) {
    if (k == ui::VK_SHIFT) shift_ = true;
    if (k == ui::VK_CONTROL && lista_.Items().Count() > 0) {
      const bool stan = !lista_.Checked(0);
      for (int i = 0; i < lista_.Items().Count(); ++i) lista_.SetChecked(i, stan);
      if (klik) klik();
    }
  };
  lista_.OnKeyUp = [this](ui::Component*, ui::Word& k, ui::ShiftState) {
    if (k == ui::VK_SHIFT) shift_ = false;
  };
}

void ListaGrup::ZakresShift(int i) {
  const int n = lista_.Items().Count();
  if (!shift_ || i < 0 || i >= n || !lista_.Checked(i)) return;
  // The nearest other ticked item; the upper one of two equally near.
  int inny = -1;
  for (int d = 1; d < n && inny < 0; ++d) {
    if (i - d >= 0 && lista_.Checked(i - d)) inny = i - d;
    else if (i + d < n && lista_.Checked(i + d)) inny = i + d;
  }
  if (inny < 0) {
    shift_ = false;
    return;
  }
  for (int k = std::min(i, inny); k <= std::max(i, inny); ++k) lista_.SetChecked(k, true);
}

int ListaGrup::LiczbaZaznaczonych() const {
  int c = 0;
  for (int i = 0; i < lista_.Items().Count(); ++i) c += lista_.Checked(i) ? 1 : 0;
  return c;
}

int ListaGrup::PierwszaZaznaczona() const {
  for (int i = 0; i < lista_.Items().Count(); ++i)
    if (lista_.Checked(i)) return i;
  return -1;
}

void ZmienNazweGrupy(Edytor& e, ui::CheckListBox& lista, const std::function<void()>& podglad) {
  const int i = lista.ItemIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= e.GrupyElementow.size()) return;
  std::vector<std::uint8_t> wybor;
  for (TGrupaElementow& g : e.GrupyElementow) {
    wybor.push_back(g.Oznaczona);
    g.Oznaczona = 0;
  }
  e.GrupyElementow[i].Oznaczona = 1;
  if (podglad) podglad();
  const std::string pozycja = lista.Items()[i];
  const std::size_t kropka = pozycja.find('.');
  std::string nazwa = kropka == std::string::npos ? pozycja : pozycja.substr(kropka + 1);
  if (NazwaGrupy({}, true, e, nazwa)) {
    e.GrupyElementow[i].Nazwa.Ustaw(nazwa);
    lista.Items()[i] = PozycjaGrupy(e, static_cast<std::size_t>(i));
    ZapiszGrupy(e);
  }
  for (std::size_t k = 0; k < wybor.size(); ++k) e.GrupyElementow[k].Oznaczona = wybor[k];
  if (podglad) podglad();
}

// --- The dialog --------------------------------------------------------------

TFormGrupyElem::TFormGrupyElem(Edytor& e, TFormDane* okno, bool poNowej)
    : Form("TFormGrupyElem"), e_(e), okno_(okno) {
  SetCaption("Grupy elementów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Sufler(e_, "Grupy elementów");
  kopia_ = e_.GrupyElementow;
  CheckListBox.SetHint("Lista aktulanych grup");
  const struct {
    ui::SpeedButton& b;
    const char* podpis;
    const char* podpowiedz;
  } przyciski[] = {
      {SpeedButtonNowa, "Wybierz nową", "Wybór nowej grupy"},
      {SpeedButtonDodaj, "Dodaj do grupy", ""},
      {SpeedButtonPolacz, "Połącz w jedną", "Łączenie w jedną wybranych grup elementów"},
      {SpeedButtonNazwa, "Zmień nazwę", "Zmiana nazwy wybranej grupy"},
      {SpeedButtonKolejna, "Pokaż kolejną", "Pokazanie elementów tworzących kolejną grupę"},
      {SpeedButtonUsun, "Usuń wybrane", ""},
      {SpeedButtonReset, "Usuń grupy", "Uporządkowanie numeracji grup"},
      {SpeedButtonRys, "Rysuj", ""},
  };
  for (const auto& p : przyciski) {
    p.b.SetCaption(p.podpis);
    p.b.SetHint(p.podpowiedz);
  }
  SpeedButtonZamiana.SetCaption("Z");
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  CheckBoxBelki.SetCaption("Pokaż belki");
  const bool plyta = TypModelu(e_.Naglowek()) == TypModeluZadania::Plyta;
  CheckBoxBelki.SetVisible(plyta);
  if (plyta && okno_ != nullptr) {
    const ui::MenuItem* belki = okno_->PozycjaPolecenia("BelkiPokaz");
    if (belki != nullptr && belki->Checked()) CheckBoxBelki.SetChecked(true);
  }
  Wypelnij();

  // The list as wide as its widest item plus 46 pixels, the buttons
  // beside it; with more than 10 items as high as the items, within the
  // sketch less 100 pixels.
  std::size_t znaki = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) znaki = std::max(znaki, CheckListBox.Items()[i].size());
  const int w = std::max(static_cast<int>(znaki) * 7 + 46, 120);
  const int n = CheckListBox.Items().Count();
  const int wiersz = 16;
  int h = 10 * wiersz + 8;
  if (n > 10) h = std::min(n * wiersz + 8, std::max(e_.Widok.WysokoscSzkicu - 100, 10 * wiersz + 8));
  std::vector<ui::Item> kolumna;
  for (ui::SpeedButton* b : {&SpeedButtonNowa, &SpeedButtonDodaj, &SpeedButtonPolacz, &SpeedButtonNazwa,
                             &SpeedButtonKolejna, &SpeedButtonUsun, &SpeedButtonReset, &SpeedButtonRys})
    kolumna.push_back(ui::Fill(*b));
  kolumna.emplace_back(&CheckBoxBelki);
  ui::Describe(*this, {ui::Row{ui::Item(&CheckListBox).Size(w, h), ui::Item(ui::Column(kolumna).Gap(2)),
                               ui::Column{&SpeedButtonZamiana, &SpeedButtonHelpWybor}},
                       ui::Row{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});

  grupy_.Podlacz([this] { ListClick(); });
  CheckListBox.OnClick = [this](ui::Component*) { ListClick(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) {
    grupy_.ZakresShift(CheckListBox.ItemIndex());
    ListClick();
  };
  CheckListBox.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') PokazPorade(e_, 2, "Wybór z listy");
  };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Wybór z listy"); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Grupy elementów"); };
  SpeedButtonPolacz.OnClick = [this](ui::Component*) { Polacz(); };
  SpeedButtonNazwa.OnClick = [this](ui::Component*) {
    ZmienNazweGrupy(e_, CheckListBox, [this] { Podglad(); });
    ButtonOK.SetFocus();
  };
  SpeedButtonNowa.OnClick = [this](ui::Component*) { WybierzNowa(); };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) {
    GrupaDodawania = grupy_.PierwszaZaznaczona() + 1;
    Wybor = Prosba::Dodaj;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonKolejna.OnClick = [this](ui::Component*) { Kolejna(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { UsunWybrane(); };
  SpeedButtonReset.OnClick = [this](ui::Component*) { UsunGrupy(); };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, !CheckListBox.Checked(i));
    ListClick();
  };
  SpeedButtonRys.OnClick = [this](ui::Component*) {
    if (okno_ != nullptr) DrukujSzkic(e_, *okno_);
    ButtonOK.SetFocus();
  };
  CheckBoxBelki.OnClick = [this](ui::Component*) {
    if (okno_ != nullptr) okno_->UruchomPozycje("BelkiPokaz");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { Anuluj(); };
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, [this](ui::KeyChar& k) {
    if (okno_ != nullptr) okno_->ButtonZamknijKeyPress(k);
  },
             "Grupy elementów", [this] { ButtonOK.SetFocus(); });
  UstawPrzyciski();
  if (poNowej) ListClick();
}

void TFormGrupyElem::Wypelnij() {
  CheckListBox.Items().Clear();
  for (std::size_t i = 0; i < e_.GrupyElementow.size(); ++i) {
    CheckListBox.Items().Add(PozycjaGrupy(e_, i));
    CheckListBox.SetChecked(static_cast<int>(i), e_.GrupyElementow[i].Oznaczona != 0);
  }
}

void TFormGrupyElem::Podglad() {
  if (okno_ == nullptr) return;
  if (okno_->Fragmenty) okno_->Fragmenty->RysujGrupyElementow();
  else okno_->Przerysuj();
}

void TFormGrupyElem::UstawPrzyciski() {
  const int c = grupy_.LiczbaZaznaczonych();
  const int n = CheckListBox.Items().Count();
  SpeedButtonNowa.SetEnabled(e_.GrupyElementow.size() < 255);
  SpeedButtonDodaj.SetEnabled(c == 1);
  SpeedButtonPolacz.SetEnabled(c >= 2);
  SpeedButtonNazwa.SetEnabled(CheckListBox.ItemIndex() >= 0 && CheckListBox.ItemIndex() < n);
  SpeedButtonKolejna.SetEnabled(c == 1 && n > 1);
  SpeedButtonUsun.SetEnabled(c >= 1 && n > 1);
  SpeedButtonReset.SetEnabled(e_.Pliki().GRP.Istnieje());
  SpeedButtonRys.SetEnabled(kliknieta_);
}

void TFormGrupyElem::ListClick() {
  for (std::size_t i = 0; i < e_.GrupyElementow.size(); ++i)
    e_.GrupyElementow[i].Oznaczona = CheckListBox.Checked(static_cast<int>(i)) ? 1 : 0;
  kliknieta_ = true;
  Podglad();
  UstawPrzyciski();
}

void TFormGrupyElem::Polacz() {
  std::string nazwa = "Połączona";
  if (!NazwaGrupy(okno_ != nullptr ? okno_->PozycjaOkna : ui::TPoint{}, false, e_, nazwa)) {
    ButtonOK.SetFocus();
    return;
  }
  // The elements of the checked groups, then the groups deleted (their
  // elements lose the number, the later groups move down) and one group
  // appended for all of them.
  auto wybrana = [this](std::uint8_t g) {
    return g >= 1 && g <= e_.GrupyElementow.size() && e_.GrupyElementow[g - 1].Oznaczona != 0;
  };
  std::vector<std::size_t> prety, plaskie;
  for (std::size_t i = 0; i < e_.ElementyPretowe.size(); ++i)
    if (wybrana(e_.ElementyPretowe[i].Grupa)) prety.push_back(i);
  for (std::size_t i = 0; i < e_.ElementyPlaskie.size(); ++i)
    if (wybrana(e_.ElementyPlaskie[i].Grupa)) plaskie.push_back(i);
  UsunOznaczoneGrupy(e_);
  e_.GrupyElementow.push_back(NowaGrupa(nazwa));
  const auto numer = static_cast<std::uint8_t>(e_.GrupyElementow.size());
  for (std::size_t i : prety) e_.ElementyPretowe[i].Grupa = numer;
  for (std::size_t i : plaskie) e_.ElementyPlaskie[i].Grupa = numer;
  Wypelnij();
  UstawPrzyciski();
  SpeedButtonPolacz.SetEnabled(false);
  Podglad();
  ButtonOK.SetFocus();
}

void TFormGrupyElem::Kolejna() {
  const int n = CheckListBox.Items().Count();
  const int i = grupy_.PierwszaZaznaczona();
  if (i < 0 || n == 0) return;
  CheckListBox.SetChecked(i, false);
  const int j = (i + 1) % n;
  CheckListBox.SetChecked(j, true);
  CheckListBox.SetItemIndex(j);
  ListClick();
  ButtonOK.SetFocus();
}

void TFormGrupyElem::UsunWybrane() {
  // The checked groups are the chosen ones: their elements get no group,
  // the groups go and the later ones are renumbered.
  UsunOznaczoneGrupy(e_);
  Wypelnij();
  UstawPrzyciski();
  SpeedButtonNazwa.SetEnabled(false);
  SpeedButtonKolejna.SetEnabled(false);
  SpeedButtonUsun.SetEnabled(false);
  Podglad();
  ButtonOK.SetFocus();
}

void TFormGrupyElem::UsunGrupy() {
  if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie grupy?", "", "Tak", "Nie")) return;
  for (TPret& p : e_.ElementyPretowe) p.Grupa = 0;
  for (TElementPlaski& p : e_.ElementyPlaskie) p.Grupa = 0;
  ZapiszElementyGrup(e_, !e_.ElementyPretowe.empty(), !e_.ElementyPlaskie.empty());
  e_.GrupyElementow.clear();
  kopia_.clear();
  CheckListBox.Items().Clear();
  // The file named an element count's worth of groups no element has now.
  if (e_.Pliki().GRP.Istnieje()) static_cast<void>(ZapisUdany(e_, e_.Pliki().GRP, e_.Pliki().GRP.Usun()));  // its message is shown
  if (e_.Edycja.StanFragmentu != 0 && okno_ != nullptr && okno_->Fragmenty) okno_->Fragmenty->CalyModelFragClick();
  SetModalResult(ui::mrOk);
}

void TFormGrupyElem::WybierzNowa() {
  bool prety = false, plaskie = false;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPretowe.size()) && !prety; ++n)
    prety = PretWidoczny(e_, n);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPlaskie.size()) && !plaskie; ++n)
    plaskie = ElementPlaskiWidoczny(e_, n);
  // With both kinds shown the user chooses one; closed without a choice,
  // nothing more happens.
  if (prety && plaskie && ZapytajPretyLubPowloki(e_) == WyborRodzajuElementow::Zamkniete) return;
  Wybor = Prosba::Nowa;
  SetModalResult(ui::mrOk);
}

void TFormGrupyElem::OK() {
  // The group numbers go into the model's files and into the solver's
  // copies when these hold one record per element.
  ZapiszElementyGrup(e_, !e_.ElementyPretowe.empty(), !e_.ElementyPlaskie.empty());
  if (!e_.ElementyPretowe.empty()) {
    PrzepiszGrupySolvera<TDaneSolveraBES>(e_, e_.Pliki().BES, e_.ElementyPretowe,
                                          [](TDaneSolveraBES& r) -> std::uint8_t& { return r.Dane.Grupa; });
  }
  if (!e_.ElementyPlaskie.empty()) {
    PrzepiszGrupySolvera<TDaneSolveraPLS>(e_, e_.Pliki().PLS, e_.ElementyPlaskie,
                                          [](TDaneSolveraPLS& r) -> std::uint8_t& { return r.Dane.Grupa; });
  }
  ZapiszGrupy(e_);
  SetModalResult(ui::mrOk);
}

void TFormGrupyElem::Anuluj() {
  // The names and choices come back; group numbers given meanwhile stay,
  // except those beyond the groups now listed.
  e_.GrupyElementow = kopia_;
  ZapiszGrupy(e_);
  const std::size_t n = e_.GrupyElementow.size();
  for (TPret& p : e_.ElementyPretowe)
    if (p.Grupa > n) p.Grupa = 0;
  for (TElementPlaski& p : e_.ElementyPlaskie)
    if (p.Grupa > n) p.Grupa = 0;
  ZapiszElementyGrup(e_, !e_.ElementyPretowe.empty(), !e_.ElementyPlaskie.empty());
  SetModalResult(ui::mrCancel);
}

// --- The window side ------------------------------------------------------------

GrupyElementowOkna::GrupyElementowOkna(TFormDane& okno, Edytor& e)
    : GrupyElem(&okno.PopupMenuPokaz, "GrupyElem", "Grupy elementów.."), okno_(okno), e_(e) {
  GrupyElem.OnClick = [this](ui::Component*) { PokazGrupyElementow(); };
  okno_.PopupMenuPokaz.OnPopup = [this, dalej = okno_.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    GrupyElem.SetVisible(okno_.SpeedButtonMenu.Down());
  };
}

void GrupyElementowOkna::PokazGrupyElementow(bool poNowej) {
  if (SaUsuniete(e_)) {
    KomunikatEdytora(e_, "UWAGA", "Skasuj elementy ukryte", "Menu Elementy");
    return;
  }
  okno_.KoniecTrybuEdycji(false, false);
  TFormGrupyElem::Prosba prosba = TFormGrupyElem::Prosba::Brak;
  {
    e_.Rysunek.PodgladGrup = true;
    TFormGrupyElem d(e_, &okno_, poNowej);
    if (okno_.PokazDialog(d) == ui::mrOk) prosba = d.Wybor;
    e_.Rysunek.PodgladGrup = false;
    grupaDodawania_ = d.GrupaDodawania;
  }
  if (okno_.EdycjaGeometrii) okno_.EdycjaGeometrii->OknoWybor.SetChecked(true);
  if (prosba == TFormGrupyElem::Prosba::Brak || !okno_.EdycjaGeometrii) {
    okno_.Przerysuj();
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  // Bars are picked while only bars are shown, and in a model that has no
  // plane elements; plane elements otherwise.
  const bool prety = okno_.TylkoBelki.Checked() || e_.ElementyPlaskie.empty();
  auto wykonaj = [this, prosba, prety] {
    if (prosba == TFormGrupyElem::Prosba::Nowa) NowaGrupaZWyboru(prety);
    else DodajDoGrupyZWyboru(prety);
  };
  if (prety) okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia("Wybierz grupę", wykonaj, true, false);
  else okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz grupę", wykonaj);
  okno_.Przerysuj();
}

void GrupyElementowOkna::NowaGrupaZWyboru(bool prety) {
  const std::vector<std::int32_t> wybrane = prety ? e_.ZbiorWyboru : EdycjaOkna::WybranePlaskie(e_);
  if (wybrane.empty()) return;
  // An element keeps its group in one byte: 255 groups at most ("Wybierz
  // nową" is disabled then).
  if (e_.GrupyElementow.size() >= 255) return;
  std::string nazwa = DomyslnaNazwa(e_);
  if (!NazwaGrupy(okno_.PozycjaOkna, false, e_, nazwa)) return;  // the pick goes on
  e_.GrupyElementow.push_back(NowaGrupa(nazwa));
  const auto numer = static_cast<std::uint8_t>(e_.GrupyElementow.size());
  DajGrupe(e_, wybrane, prety, numer);
  okno_.SpeedButtonZakoncz.Click();
  ZapiszGrupy(e_);
  PokazGrupyElementow(true);
}

void GrupyElementowOkna::DodajDoGrupyZWyboru(bool prety) {
  const std::vector<std::int32_t> wybrane = prety ? e_.ZbiorWyboru : EdycjaOkna::WybranePlaskie(e_);
  if (wybrane.empty() || grupaDodawania_ <= 0) return;
  const auto numer = static_cast<std::uint8_t>(grupaDodawania_);
  DajGrupe(e_, wybrane, prety, numer);
  ZapiszElementyGrup(e_, prety, !prety);
  okno_.Przerysuj();
}

// --- Registration for the form check ----------------------------------------

namespace {

// A plate (so "Pokaż belki" shows) with three groups, one of a long name,
// the first one chosen: the buttons that need a choice are enabled.
const ui::FormRegistration kRejestracjaGrupyElem{"Tobrin6", "TFormGrupyElem", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Plyta;
    for (const char* nazwa : {"Słupy", "Rygle stropu nad parterem", "Ściany"}) e.GrupyElementow.push_back(NowaGrupa(nazwa));
    e.GrupyElementow[1].Oznaczona = 0;
    e.GrupyElementow[2].Oznaczona = 0;
    return std::make_unique<TFormGrupyElem>(e, nullptr, false);
  });
}};

}  // namespace

}  // namespace qd6::edytor
