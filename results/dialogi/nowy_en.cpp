// The EN combination dialog.
#include "results/dialogi/nowy_en.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/dialogi/kombinacje_grupowo.h"
#include "results/kombinacje_en.h"
#include "results/listy/listy_kombinacji.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kNowa = "Nowa kombinacja";

std::vector<TSchematObciazen> CzytajWar(const Wyniki& w) {
  std::vector<TSchematObciazen> r;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), r));  // its message is shown
  return r;
}

// The number before the first "." (or "/") of an entry or a line.
std::int32_t NumerPrzedEN(const std::string& s, char znak) {
  return static_cast<std::int32_t>(std::atoi(s.substr(0, s.find(znak)).c_str()));
}

}  // namespace

TFormNowy_EN::TFormNowy_EN(Wyniki& w) : Form("TFormNowy_EN"), w_(w) {
  SetCaption("Kombinacja obciążeń wg PN-EN 1990");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ZbudujOpisIWzor();
  ZbudujObciazeniaStale();
  ZbudujObciazeniaZmienne();
  ZbudujPrzyciskiKombinacji();
  ZbudujPrzyciskiZamkniecia();
  Opisz();
  UstawWartosciPoczatkowe();
  OnActivate = [this](ui::Component*) { FormActivate(); };
  PodlaczWzor();
  PodlaczWspolczynniki();
  PodlaczPrzyciskiKombinacji();
}

// The description, the equation (6.10a or 6.10b) and the list of
// components.
void TFormNowy_EN::ZbudujOpisIWzor() {
  EditOpis.SetText("Wg 6.10a");
  GroupBoxWzor.SetCaption(" Wzór ");
  RadioButtonA.SetCaption("6.10a");
  RadioButtonB.SetCaption("6.10b");
  LabelSkladniki.SetCaption("Składniki");
}

// The factors of the permanent loads.
void TFormNowy_EN::ZbudujObciazeniaStale() {
  GroupBoxStale.SetCaption(" Obciążenia stałe ");
  LabelObcSt.SetCaption("Mn.obciążenia ");
  LabelRedSt.SetCaption("Wsp.redukcyjny");
  SpeedButtonSt.SetCaption("Wszystkim stałym");
}

// The factors of the variable loads, the leading load and its stepping.
void TFormNowy_EN::ZbudujObciazeniaZmienne() {
  GroupBoxZmienne.SetCaption(" Obciążenia zmienne ");
  LabelObcZm.SetCaption("Mn.obciążenia");
  LabelRedZmWiod.SetCaption("Wsp.redukcyjny");
  LabelWiod.SetCaption("obc.wiodącego");
  LabelWar.SetCaption("Obciążenie");
  LabelWarWiod.SetCaption("wiodące");
  ComboBoxWar.Style = ui::csDropDownList;
  SpeedButtonNext.SetCaption("Następne");
  LabelRedTow.SetCaption("Wsp.redukcyjny");
  LabelTow.SetCaption("obc.towarzyszących");
  SpeedButtonTow.SetCaption("Wszystkim towarzyszącym");
}

// The stored combinations and the buttons that save, list, delete and
// add them.
void TFormNowy_EN::ZbudujPrzyciskiKombinacji() {
  ComboBoxEN.Style = ui::csDropDownList;
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonPelna.SetCaption("Pełna lista");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonGrupa.SetCaption("Grupowo");
  SpeedButtonUsunSklad.SetCaption("Usuń składnik");
  SpeedButtonUsunGr.SetCaption("Usuń grupę");
  SpeedButtonAll.SetCaption("Wszystkie warianty");
  SpeedButtonJeden.SetCaption("Dodaj jeden");
}

void TFormNowy_EN::ZbudujPrzyciskiZamkniecia() {
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  Label8.SetCaption("Sta - stały; Zmi - zmienny; War - warunkowy; Zal - zależny");
}

// The description, the list of components with the key of its columns,
// the stored combinations and their buttons at the left; the equation, the
// factors of the permanent and the variable loads at the right; "?" at
// the top, OK and "Anuluj" at the foot. "Usuń składnik" and "Usuń grupę"
// share one place, shown one at a time.
void TFormNowy_EN::Opisz() {
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Chars(EditOpis, 40), &LabelSkladniki, ui::Item(&ListBox1).Chars(40).Lines(16).Fill(),
                          &Label8, ui::Fill(ComboBoxEN),
                          ui::Row{&SpeedButtonZapisz, &SpeedButtonLista, &SpeedButtonPelna, &SpeedButtonUsun,
                                  &SpeedButtonGrupa},
                          ui::Row{ui::Stack{&SpeedButtonUsunSklad, &SpeedButtonUsunGr}, &SpeedButtonAll,
                                  ui::Column{&SpeedButtonJeden, ui::Chars(ComboBoxJeden, 26)}}},
               ui::Column{ui::Row{ui::Group(GroupBoxWzor, ui::Row{&RadioButtonA, &RadioButtonB}), ui::Stretch(),
                                  &SpeedButtonHelp},
                          ui::Group(GroupBoxStale, {ui::Grid(2, {&LabelObcSt, ui::Spin(EditObcSt, UpDownObcSt, 6),
                                                                 &LabelRedSt, ui::Spin(EditRedSt, UpDownRedSt, 6)}),
                                                    &SpeedButtonSt}),
                          ui::Group(GroupBoxZmienne,
                                    {ui::Grid(2, {&LabelObcZm, ui::Spin(EditObcZm, UpDownObcZm, 6),
                                                  ui::Column{&LabelRedZmWiod, &LabelWiod}.Gap(0),
                                                  ui::Spin(EditRedWiod, UpDownRedWiod, 6),
                                                  ui::Column{&LabelWar, &LabelWarWiod}.Gap(0), ui::Chars(ComboBoxWar, 18),
                                                  ui::Empty(), &SpeedButtonNext,
                                                  ui::Column{&LabelRedTow, &LabelTow}.Gap(0),
                                                  ui::Spin(EditRedTow, UpDownRedTow, 6)}),
                                     &SpeedButtonTow}),
                          &LabelEnter, ui::Stretch(), ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}}}});
}

// The factors the dialog opens with, and the controls hidden until used.
void TFormNowy_EN::UstawWartosciPoczatkowe() {
  EditObcSt.SetText("1,35");
  EditRedSt.SetText("0,85");
  EditObcZm.SetText("1,5");
  EditRedWiod.SetText("0,7");
  EditRedTow.SetText("0,7");
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &EditRedSt, &UpDownRedSt, &LabelRedSt, &SpeedButtonSt, &SpeedButtonNext, &SpeedButtonLista, &SpeedButtonPelna,
           &SpeedButtonUsun, &SpeedButtonGrupa, &SpeedButtonUsunSklad, &SpeedButtonUsunGr, &SpeedButtonAll,
           &SpeedButtonJeden, &ComboBoxJeden, &LabelEnter})
    c->SetVisible(false);
  RadioButtonA.SetChecked(true);
}

void TFormNowy_EN::PodlaczWzor() {
  RadioButtonA.OnClick = [this](ui::Component*) { WzorClick(); };
  RadioButtonB.OnClick = [this](ui::Component*) { WzorClick(); };
}

// The factor edits: number keys; Enter rebuilds. The arrows step by
// 0.01, the load factors not below 1, the reduction factors not below
// 0.1, and leave the lines as they are.
void TFormNowy_EN::PodlaczWspolczynniki() {
  auto edycja = [this](ui::Edit& e, ui::UpDown& s, double minimum) {
    e.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        BudujListeSkladnikow();
        return;
      }
      if (k == 'E' || k == 'e') return;
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
    s.Min = -1000;
    s.Max = 1000;
    s.OnClick = [this, &e, minimum](ui::Component*, ui::UDBtnType b) {
      double x = TekstNaLiczbe(w_.Liczby, e.Text()) + (b == ui::btNext ? 0.01 : -0.01);
      if (x < minimum) x = minimum;
      e.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, x));
      LabelEnter.SetVisible(false);
    };
  };
  edycja(EditObcSt, UpDownObcSt, 1.0);
  edycja(EditObcZm, UpDownObcZm, 1.0);
  edycja(EditRedSt, UpDownRedSt, 0.1);
  edycja(EditRedWiod, UpDownRedWiod, 0.1);
  edycja(EditRedTow, UpDownRedTow, 0.1);
  SpeedButtonSt.OnClick = [this](ui::Component*) { BudujListeSkladnikow(); };
  SpeedButtonTow.OnClick = [this](ui::Component*) { BudujListeSkladnikow(); };
}

void TFormNowy_EN::PodlaczPrzyciskiKombinacji() {
  ComboBoxWar.OnChange = [this](ui::Component*) { ComboBoxWarChange(); };
  SpeedButtonNext.OnClick = [this](ui::Component*) { SpeedButtonNextClick(); };
  ComboBoxEN.OnChange = [this](ui::Component*) { ComboBoxENChange(); };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  // Enter saves the combination: leaving the field saves nothing.
  EditOpis.EndsInputOnExit = false;
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    SpeedButtonZapiszClick();
  };
  ListBox1.OnClick = [this](ui::Component*) { ListBox1Click(); };
  SpeedButtonUsunSklad.OnClick = [this](ui::Component*) { SpeedButtonUsunSkladClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonGrupa.OnClick = [this](ui::Component*) { SpeedButtonGrupaClick(); };
  SpeedButtonUsunGr.OnClick = [this](ui::Component*) { SpeedButtonUsunGrClick(); };
  SpeedButtonAll.OnClick = [this](ui::Component*) { SpeedButtonAllClick(); };
  SpeedButtonJeden.OnClick = [this](ui::Component*) { SpeedButtonJedenClick(); };
  ComboBoxJeden.Style = ui::csDropDownList;
  ComboBoxJeden.OnChange = [this](ui::Component*) { ComboBoxJedenChange(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { ListaSkladowychKombinacji(w_, w_.DefiniowanyWariant); };
  SpeedButtonPelna.OnClick = [this](ui::Component*) { ListaKombinacjiEN(w_, LiczbaKombinacjiEN); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Kombinacje obciążeń PN-EN/Definicja"); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

std::int32_t TFormNowy_EN::Kod(std::int32_t v) const {
  if (v < 1 || v > static_cast<std::int32_t>(w_.AtrybutyWariantow.size())) return -1;
  const std::int32_t k = w_.AtrybutyWariantow[static_cast<std::size_t>(v - 1)];
  return k < 0 ? -k : k;
}

int TFormNowy_EN::PierwszaGrupa(std::int32_t v) const { return GrupyWariantu(w_, v)[0]; }

std::string TFormNowy_EN::EtykietaAtrybutu(std::int32_t v) const {
  switch (Kod(v)) {
    case AtrWylaczony: return ".Wył (";
    case AtrStaly: return ".Sta (";
    case AtrZmienny: return ".Zmi (";
    case AtrZalezny: return ".Zal(";
    case AtrWarunkowy: {
      std::string s = ".War ";
      bool pierwsza = true;
      for (std::uint8_t g : GrupyWariantu(w_, v))
        if (g != 0) {
          s += (pierwsza ? "" : "/") + std::to_string(g);
          pierwsza = false;
        }
      return s + " (";
    }
    default: return "";
  }
}

std::int32_t TFormNowy_EN::NumerLinii(const std::string& s) const { return NumerPrzedEN(s, '.'); }

void TFormNowy_EN::PoliczGrupy() {
  GrupyWarunkowe.clear();
  for (int i = 0; i < ListBox1.Items().Count(); ++i) {
    const std::int32_t v = NumerLinii(ListBox1.Items()[i]);
    if (Kod(v) != AtrWarunkowy) continue;
    const int g = PierwszaGrupa(v);
    auto it = std::find_if(GrupyWarunkowe.begin(), GrupyWarunkowe.end(), [g](const auto& p) { return p.first == g; });
    if (it == GrupyWarunkowe.end()) GrupyWarunkowe.push_back({g, 1});
    else ++it->second;
  }
}

void TFormNowy_EN::PodpisZapisu() {
  long long n = 1;
  for (const auto& [g, k] : GrupyWarunkowe) n *= k;
  SpeedButtonZapisz.SetCaption(n < 2 ? "Zapisz" : "Zapisz x " + std::to_string(n));
}

void TFormNowy_EN::BudujListeSkladnikow() {
  const std::int32_t B = w_.LiczbaBazowych(), V = w_.LiczbaWariantow();
  // The kept set: the listed variants, or every variant when none is.
  std::vector<std::int32_t> zachowane;
  for (int i = 0; i < ListBox1.Items().Count(); ++i) zachowane.push_back(NumerLinii(ListBox1.Items()[i]));
  if (zachowane.empty())
    for (std::int32_t v = 1; v <= V; ++v) zachowane.push_back(v);
  const std::int32_t wiodacy = ComboBoxWar.ItemIndex() >= 0 ? NumerPrzedEN(ComboBoxWar.Items()[ComboBoxWar.ItemIndex()], '.') : 0;
  ListBox1.Items().Clear();
  ComboBoxWar.Items().Clear();
  ComboBoxEN.Items().Clear();
  LiczbaKombinacjiEN = 0;
  const std::vector<TSchematObciazen> war = CzytajWar(w_);
  const bool a = RadioButtonA.Checked();
  for (std::int32_t v : WariantyOferowane) {
    if (v < 1 || v > V || v > static_cast<std::int32_t>(war.size())) continue;
    const std::string nazwa = v - 1 < static_cast<std::int32_t>(w_.NazwyWariantow.size())
                                  ? w_.NazwyWariantow[static_cast<std::size_t>(v - 1)]
                                  : war[static_cast<std::size_t>(v - 1)].Nazwa.Tekst();
    const std::int32_t kod = Kod(v);
    if (kod == AtrKombinacjaEN) {
      ComboBoxEN.Items().Add(std::to_string(v) + "/" + std::to_string(++LiczbaKombinacjiEN) + "." + nazwa);
      continue;
    }
    if (std::find(zachowane.begin(), zachowane.end(), v) == zachowane.end()) continue;
    std::string czynniki;
    if (kod == AtrStaly) {
      czynniki = EditObcSt.Text() + "x" + (a ? std::string("1,0") : EditRedSt.Text()) + ")";
    } else if (kod == AtrZmienny || kod == AtrWarunkowy) {
      const bool wiod = v == wiodacy;
      czynniki = EditObcZm.Text() + "x" + (wiod ? (a ? EditRedWiod.Text() : std::string("1,0")) : EditRedTow.Text()) + ")";
      ComboBoxWar.Items().Add(std::to_string(v) + "." + nazwa);
    } else {
      continue;
    }
    ListBox1.Items().Add(std::to_string(v) + EtykietaAtrybutu(v) + czynniki + " " + nazwa);
  }
  (void)B;  // not every path uses it
  PoliczGrupy();
  SpeedButtonZapisz.SetEnabled(true);
  if (GrupyWarunkowe.size() > 5) {
    Komunikat(w_, "UWAGA", "Za dużo grup obc.warunkowych", "Ogranicz do 5", "OK");
    SpeedButtonZapisz.SetEnabled(false);
  }
  KombinacjaZapisana = false;
  PodpisZapisu();
  SpeedButtonTow.SetVisible(ComboBoxWar.Items().Count() > 2);
  int indeks = 0;
  for (int i = 0; i < ComboBoxWar.Items().Count(); ++i)
    if (NumerPrzedEN(ComboBoxWar.Items()[i], '.') == wiodacy) indeks = i;
  ComboBoxWar.SetItemIndex(ComboBoxWar.Items().Count() > 0 ? indeks : -1);
  ComboBoxEN.Items().Add(kNowa);
  ComboBoxEN.SetItemIndex(ComboBoxEN.Items().Count() - 1);
}

void TFormNowy_EN::FormActivate() {
  WariantyOferowane.clear();
  for (std::int32_t v = 1; v <= w_.LiczbaWariantow(); ++v) WariantyOferowane.push_back(v);
  BudujListeSkladnikow();
  SpeedButtonZapisz.SetEnabled(GrupyWarunkowe.size() <= 5);
  SpeedButtonPelna.SetCaption("Pełna lista (" + std::to_string(LiczbaKombinacjiEN) + ")");
  SpeedButtonPelna.SetVisible(LiczbaKombinacjiEN > 0);
  SpeedButtonUsun.SetVisible(LiczbaKombinacjiEN > 0);
  bool hotKey = false;
  CzytajFlageRejestru("CLOSE", "HotKey", hotKey);
  if (hotKey) ButtonOK.SetFocus();
  else EditOpis.SetFocus();
}

void TFormNowy_EN::WzorClick() {
  const bool a = RadioButtonA.Checked();
  if (a) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonNext, &SpeedButtonGrupa, &LabelRedSt, &EditRedSt,
                                                              &UpDownRedSt, &SpeedButtonSt})
      c->SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRedZmWiod, &LabelWiod, &EditRedWiod}) c->SetVisible(true);
    EditRedWiod.SetText("0,7");
    if (ComboBoxWar.Items().Count() > 0) ComboBoxWar.SetItemIndex(0);
  } else {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonNext, &SpeedButtonGrupa, &LabelRedSt, &EditRedSt,
                                                              &UpDownRedSt, &SpeedButtonSt})
      c->SetVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRedZmWiod, &LabelWiod, &EditRedWiod}) c->SetVisible(false);
  }
  if (WczytywanieKombinacji) return;
  EditOpis.SetText(a ? "Wg 6.10a" : "Wg 6.10b");
  BudujListeSkladnikow();
  KombinacjaZapisana = false;
  SpeedButtonZapisz.SetEnabled(true);
  ButtonOK.SetFocus();
}

void TFormNowy_EN::ComboBoxWarChange() {
  if (WczytywanieKombinacji) return;
  BudujListeSkladnikow();
  SpeedButtonZapisz.SetEnabled(true);
  SpeedButtonNext.SetVisible(RadioButtonB.Checked() && ComboBoxWar.ItemIndex() + 1 < ComboBoxWar.Items().Count());
}

void TFormNowy_EN::SpeedButtonNextClick() {
  const int i = ComboBoxWar.ItemIndex() + 1;
  if (i >= ComboBoxWar.Items().Count()) return;
  ComboBoxWar.SetItemIndex(i);
  BudujListeSkladnikow();
  SpeedButtonNext.SetVisible(ComboBoxWar.ItemIndex() + 1 < ComboBoxWar.Items().Count());
}

void TFormNowy_EN::ComboBoxENChange() {
  const int i = ComboBoxEN.ItemIndex();
  const bool nowa = i < 0 || ComboBoxEN.Items()[i] == kNowa;
  SpeedButtonLista.SetVisible(!nowa);
  if (nowa) return;
  // The i-th combination of .WAR.
  const std::vector<TSchematObciazen> war = CzytajWar(w_);
  int k = 0;
  for (std::size_t r = 0; r < war.size(); ++r)
    if (Kod(static_cast<std::int32_t>(r + 1)) == AtrKombinacjaEN && k++ == i) EditOpis.SetText(war[r].Nazwa.Tekst());
  WczytywanieKombinacji = true;
  w_.DefiniowanyWariant = NumerPrzedEN(ComboBoxEN.Items()[i], '/');
  ListBox1.Items().Clear();
  std::vector<TKombinacjaEN> den;
  if (w_.Plik("DEN", 1).Istnieje()) static_cast<void>(CzytajPlik(w_, w_.Plik("DEN", sizeof(TKombinacjaEN)), den));  // its message is shown
  std::int32_t wiodacy = 0;
  bool wzorA = true;
  for (const TKombinacjaEN& r : den) {
    if (r.NumerKombinacji != w_.DefiniowanyWariant) continue;
    ListBox1.Items().Add(std::to_string(r.NumerSkladnika) + EtykietaAtrybutu(r.NumerSkladnika) +
                         FormatujWartosc(w_.Liczby, 0, 4, 4, r.MnoznikObciazenia) + "x" +
                         FormatujWartosc(w_.Liczby, 0, 4, 4, r.WspolczynnikRedukcyjny) + ") " + r.Nazwa.Tekst());
    wzorA = r.Wzor610a != 0;
    if (r.Wiodacy) wiodacy = r.NumerSkladnika;
  }
  (wzorA ? RadioButtonA : RadioButtonB).SetChecked(true);
  WzorClick();
  if (wiodacy)
    for (int j = 0; j < ComboBoxWar.Items().Count(); ++j)
      if (NumerPrzedEN(ComboBoxWar.Items()[j], '.') == wiodacy) ComboBoxWar.SetItemIndex(j);
  WczytywanieKombinacji = false;
}

std::vector<TKombinacjaEN> TFormNowy_EN::Skladniki() const {
  std::vector<TKombinacjaEN> s;
  const std::int32_t wiodacy =
      ComboBoxWar.ItemIndex() >= 0 ? NumerPrzedEN(ComboBoxWar.Items()[ComboBoxWar.ItemIndex()], '.') : 0;
  for (int i = 0; i < ListBox1.Items().Count(); ++i) {
    const std::string& l = ListBox1.Items()[i];
    TKombinacjaEN k{};
    k.NumerSkladnika = NumerLinii(l);
    const std::size_t p = l.find('('), x = l.find('x', p == std::string::npos ? 0 : p),
                      z = l.find(')', x == std::string::npos ? 0 : x);
    if (p != std::string::npos && x != std::string::npos) k.MnoznikObciazenia = TekstNaLiczbe(w_.Liczby, l.substr(p + 1, x - p - 1));
    if (x != std::string::npos && z != std::string::npos) k.WspolczynnikRedukcyjny = TekstNaLiczbe(w_.Liczby, l.substr(x + 1, z - x - 1));
    k.Wiodacy = RadioButtonB.Checked() && k.NumerSkladnika == wiodacy;
    k.Wzor610a = RadioButtonA.Checked();
    const std::size_t n = l.find(") ");
    std::string nazwa = n == std::string::npos ? "" : l.substr(n + 2);
    k.Nazwa.Ustaw(nazwa);
    s.push_back(k);
  }
  return s;
}

void TFormNowy_EN::WypelnijKombinacje(bool wszystkie) {
  ComboBoxEN.Items().Clear();
  int n = 0;
  const std::vector<TSchematObciazen> war = CzytajWar(w_);
  for (std::size_t r = 0; r < war.size() && wszystkie; ++r)
    if (war[r].Atrybut == AtrKombinacjaEN)
      ComboBoxEN.Items().Add(std::to_string(r + 1) + "/" + std::to_string(++n) + "." + war[r].Nazwa.Tekst());
  LiczbaKombinacjiEN = n;
  ComboBoxEN.Items().Add(kNowa);
  ComboBoxEN.SetItemIndex(ComboBoxEN.Items().Count() - 1);
}

void TFormNowy_EN::ZapiszKombinacje() {
  std::vector<TKombinacjaEN> s = Skladniki();
  std::string opis = EditOpis.Text();
  const int i = ComboBoxEN.ItemIndex();
  if (i >= 0 && ComboBoxEN.Items()[i] != kNowa) {
    if (Komunikat(w_, "PYTANIE", "Zmienić kombinację?", ComboBoxEN.Items()[i], "Nie", "Tak")) return;
    w_.DefiniowanyWariant = NumerPrzedEN(ComboBoxEN.Items()[i], '/');
    if (!ZmienKombinacje(w_, w_.DefiniowanyWariant, opis, s)) return;
  } else if (!GrupyWarunkowe.empty()) {
    if (ZapiszKombinacjeGrupy(w_, opis, s) <= 0) return;
  } else if (ZapiszNowaKombinacje(w_, opis, s) <= 0) {
    return;
  }
  WypelnijKombinacje(true);
  KombinacjaZapisana = true;
  SpeedButtonZapisz.SetEnabled(false);
  SpeedButtonPelna.SetCaption("Pełna lista (" + std::to_string(LiczbaKombinacjiEN) + ")");
  SpeedButtonPelna.SetVisible(LiczbaKombinacjiEN > 0);
  w_.AtrybutWyboru = AtrKombinacjaEN;
  ButtonOK.SetFocus();
}

void TFormNowy_EN::SpeedButtonZapiszClick() { ZapiszKombinacje(); }

void TFormNowy_EN::ListBox1Click() {
  SpeedButtonUsunGr.SetVisible(false);
  SpeedButtonUsunSklad.SetVisible(false);
  const int i = ListBox1.ItemIndex();
  if (i < 0) return;
  const std::int32_t v = NumerLinii(ListBox1.Items()[i]);
  if (Kod(v) == AtrWarunkowy) {
    WybranaGrupa = PierwszaGrupa(v);
    SpeedButtonUsunGr.SetCaption("Usuń grupę: " + std::to_string(WybranaGrupa));
    SpeedButtonUsunGr.SetVisible(true);
  } else {
    SpeedButtonUsunSklad.SetVisible(true);
  }
}

void TFormNowy_EN::SpeedButtonUsunSkladClick() {
  if (Komunikat(w_, "PYTANIE", "Usunąć jeden składnik kombinacji?", "", "Nie", "Tak")) return;
  const int i = ListBox1.ItemIndex();
  if (i >= 0) ListBox1.Items().Delete(i);
  SpeedButtonUsunSklad.SetVisible(false);
  PoliczGrupy();
  PodpisZapisu();
  SpeedButtonZapisz.SetVisible(true);
  KombinacjaZapisana = false;
  SpeedButtonAll.SetVisible(true);
  SpeedButtonJeden.SetVisible(true);
}

void TFormNowy_EN::SpeedButtonUsunGrClick() {
  if (Komunikat(w_, "PYTANIE", "Usunąć grupę: " + std::to_string(WybranaGrupa) + "?", "", "Nie", "Tak")) return;
  for (int i = ListBox1.Items().Count() - 1; i >= 0; --i) {
    const std::int32_t v = NumerLinii(ListBox1.Items()[i]);
    if (Kod(v) == AtrWarunkowy && PierwszaGrupa(v) == WybranaGrupa) ListBox1.Items().Delete(i);
  }
  PoliczGrupy();
  SpeedButtonZapisz.SetEnabled(GrupyWarunkowe.size() <= 5);
  SpeedButtonZapisz.SetVisible(true);
  PodpisZapisu();
  KombinacjaZapisana = false;
  SpeedButtonUsunGr.SetVisible(false);
  SpeedButtonUsunSklad.SetVisible(false);
  SpeedButtonJeden.SetVisible(true);
  SpeedButtonAll.SetVisible(true);
}

void TFormNowy_EN::SpeedButtonAllClick() {
  ListBox1.Items().Clear();
  WariantyOferowane.clear();
  for (std::int32_t v = 1; v <= w_.LiczbaWariantow(); ++v) WariantyOferowane.push_back(v);
  BudujListeSkladnikow();
  SpeedButtonAll.SetVisible(false);
  SpeedButtonJeden.SetVisible(false);
}

void TFormNowy_EN::SpeedButtonJedenClick() {
  // One entry per variant not in the list: its number, label and name.
  ComboBoxJeden.Items().Clear();
  std::vector<std::int32_t> listowane;
  for (int i = 0; i < ListBox1.Items().Count(); ++i) listowane.push_back(NumerLinii(ListBox1.Items()[i]));
  const std::vector<TSchematObciazen> war = CzytajWar(w_);
  for (std::size_t r = 0; r < war.size(); ++r) {
    const auto v = static_cast<std::int32_t>(r + 1);
    if (std::find(listowane.begin(), listowane.end(), v) != listowane.end()) continue;
    const std::string e = EtykietaAtrybutu(v);
    ComboBoxJeden.Items().Add(std::to_string(v) + (e.empty() ? "." : e) + war[r].Nazwa.Tekst() + (e.empty() ? "" : ")"));
  }
  ComboBoxJeden.Items().Add("Anuluj");
  ComboBoxJeden.SetItemIndex(0);
  ComboBoxJeden.SetVisible(true);
}

void TFormNowy_EN::ComboBoxJedenChange() {
  const int i = ComboBoxJeden.ItemIndex();
  ComboBoxJeden.SetVisible(false);
  if (i < 0 || ComboBoxJeden.Items()[i] == "Anuluj") return;
  // The listed variants with the chosen one in ascending order.
  WariantyOferowane.clear();
  for (int k = 0; k < ListBox1.Items().Count(); ++k) WariantyOferowane.push_back(NumerLinii(ListBox1.Items()[k]));
  const std::int32_t v = NumerPrzedEN(ComboBoxJeden.Items()[i], '.');
  WariantyOferowane.insert(std::upper_bound(WariantyOferowane.begin(), WariantyOferowane.end(), v), v);
  ListBox1.Items().Clear();
  // The list is empty now: the rebuild keeps what is offered.
  BudujListeSkladnikow();
}

void TFormNowy_EN::SpeedButtonUsunClick() {
  {
    TFormUsunKombi f(w_);
    f.ShowModal();
  }
  // The combinations left, and "Nowa kombinacja".
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonUsun, &SpeedButtonLista, &SpeedButtonPelna})
    c->SetVisible(false);
  WypelnijKombinacje(w_.Plik("DEN", sizeof(TKombinacjaEN)).Istnieje());
  if (LiczbaKombinacjiEN > 0) {
    SpeedButtonPelna.SetCaption("Pełna lista (" + std::to_string(LiczbaKombinacjiEN) + ")");
    SpeedButtonPelna.SetVisible(true);
    SpeedButtonUsun.SetVisible(true);
  }
  ComboBoxEN.SetVisible(true);
  w_.AtrybutWyboru = AtrStaly;
  ButtonOK.SetFocus();
}

void TFormNowy_EN::SpeedButtonGrupaClick() {
  std::vector<std::pair<int, std::int32_t>> wybrane;
  std::string dodaj;
  {
    TFormGrupowo f(w_);
    if (f.ShowModal() != ui::mrOk) {
      ButtonOK.SetFocus();
      return;
    }
    wybrane = f.Zaznaczone();
    dodaj = f.EditDodaj.Text();
  }
  // One 6.10b combination led by each ticked variant, named after the
  // description with the entry's place for "#".
  const std::string opis = EditOpis.Text();
  for (const auto& [p, v] : wybrane) {
    for (int j = 0; j < ComboBoxWar.Items().Count(); ++j)
      if (NumerPrzedEN(ComboBoxWar.Items()[j], '.') == v) ComboBoxWar.SetItemIndex(j);
    BudujListeSkladnikow();
    std::string dopisek = dodaj;
    const std::size_t h = dopisek.find('#');
    if (h != std::string::npos) dopisek = dopisek.substr(0, h) + std::to_string(p);
    EditOpis.SetText(opis + " " + dopisek);
    ZapiszKombinacje();
  }
  SpeedButtonUsun.SetVisible(LiczbaKombinacjiEN > 0);
  ButtonOK.SetFocus();
}

void TFormNowy_EN::ButtonOKClick() {
  if (!KombinacjaZapisana && !Komunikat(w_, "PYTANIE", "Zapisać ostatnią kombinację?", "", "Nie", "Tak")) ZapiszKombinacje();
  if (w_.Plik("DEN", 1).Istnieje()) {
    // The envelope chooses among the EN combinations.
    w_.BiezacyWariant = 0;
    w_.Menu.SumujObw = w_.Menu.AutomatEN = w_.Menu.WyborObw = false;
    w_.Menu.WyborKombEN = true;
  }
  SetModalResult(ui::mrOk);
}

int PokazKombinacjeEN(Wyniki& w) {
  TFormNowy_EN f(w);
  const ui::TPoint p = w.Sufler.PolozenieDialogu;
  f.SetLeft(p.X);
  f.SetTop(p.Y);
  return f.ShowModal();
}

namespace {

// The EN combination dialog of a task without load cases, as it opens.
const ui::FormRegistration kRejestracjaKombinacjiEN = RejestracjaFormy<TFormNowy_EN>("TFormNowy_EN");

}  // namespace

}  // namespace qd6::wyniki
