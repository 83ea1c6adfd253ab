// "Układy węzłowe" of the nodes menu.
#include "editor/okno/edycja/uklady_okna.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/uklady_wezlowe.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// The space models: two directional nodes, every turning axis.
bool Przestrzenny(int typ) { return typ == 2 || typ == 6 || typ == 10; }

std::string StopnieUkladyOkna(const Edytor& e, double v) { return FormatujLiczbe(e.Liczby, 2, v) + "°"; }

}  // namespace

TFormUkladWez::TFormUkladWez(Edytor& e) : Form("TFormUkladWez"), e_(e) {
  SetCaption("Węzłowe układy wsp.");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const int typ = e_.Naglowek().TypModelu;
  CheckBoxWezel.SetCaption(Przestrzenny(typ) ? "Węzły kierunkowe" : "Wezeł kierunkowy");
  struct Wiersz {
    ui::CheckBox& c;
    const char* napis;
    ui::Edit& p;
    ui::UpDown& s;
    bool widoczny;
  };
  const bool x = Przestrzenny(typ), y = typ == 1 || typ == 2 || typ == 4 || typ == 6 || typ == 10,
             z = typ == 2 || typ == 3 || (typ >= 5 && typ <= 10);
  for (const Wiersz& w : {Wiersz{CheckBoxX, "X", EditX, UpDownX, x}, Wiersz{CheckBoxY, "Y", EditY, UpDownY, y},
                          Wiersz{CheckBoxZ, "Z", EditZ, UpDownZ, z}}) {
    w.c.SetCaption(w.napis);
    w.p.SetText("0 st");
    w.s.Min = -1000000;
    w.s.Max = 1000000;
    for (ui::Control* k : std::initializer_list<ui::Control*>{&w.c, &w.p, &w.s}) k->SetVisible(w.widoczny);
    w.p.SetEnabled(false);
    w.s.SetEnabled(false);
    w.c.OnClick = [this, &c = w.c](ui::Component*) { Wybierz(c); };
    // Steps of 10°, 0 within the zero threshold.
    w.s.OnClick = [&p = w.p, this](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(e_.Liczby, p.Text()) + (b == ui::btNext ? 10 : -10);
      if (std::fabs(v) < e_.Liczby.LiczbaMinimalna) v = 0;
      p.SetText(StopnieUkladyOkna(e_, v));
    };
    w.p.OnKeyPress = [this, &p = w.p](ui::Component*, ui::KeyChar& k) {
      if (k != '\r') {
        FiltrujZnakLiczby(false, true, k);
        return;
      }
      k = 0;
      p.SetText(StopnieUkladyOkna(e_, TekstNaLiczbe(e_.Liczby, p.Text())));
      ButtonOK.SetFocus();
    };
  }
  CheckBoxWezel.OnClick = [this](ui::Component*) { Wybierz(CheckBoxWezel); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // The node's own direction, then a turn about each global axis.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 10); };
  ui::Describe(*this, {ui::Item(&CheckBoxWezel).Texts({"Węzły kierunkowe", "Wezeł kierunkowy"}),
                       ui::Grid(2, {&CheckBoxX, pole(EditX, UpDownX), &CheckBoxY, pole(EditY, UpDownY), &CheckBoxZ,
                                    pole(EditZ, UpDownZ)}),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
}

void TFormUkladWez::Wybierz(ui::CheckBox& wybrany) {
  if (!wybrany.Checked()) return;
  for (ui::CheckBox* c : {&CheckBoxWezel, &CheckBoxX, &CheckBoxY, &CheckBoxZ})
    if (c != &wybrany && c->Checked()) c->SetChecked(false);
  EditX.SetEnabled(CheckBoxX.Checked());
  UpDownX.SetEnabled(CheckBoxX.Checked());
  EditY.SetEnabled(CheckBoxY.Checked());
  UpDownY.SetEnabled(CheckBoxY.Checked());
  EditZ.SetEnabled(CheckBoxZ.Checked());
  UpDownZ.SetEnabled(CheckBoxZ.Checked());
}

namespace {

// Only the nodes with a system may be picked.
void TylkoWezlyZUkladem(Edytor& e) {
  auto& w = e.Edycja.WezelDoWyboru;
  w.assign(std::max(e.LiczbaWezlow(), 0), 0);
  for (const TUkladWezla& u : e.UkladyWezlowZadania)
    if (u.Rodzaj != RodzajUkladuWezla::Brak && u.Wezel >= 1 && static_cast<std::size_t>(u.Wezel) <= w.size()) w[u.Wezel - 1] = 1;
}

}  // namespace

// ------------------------------------------------------------ the menu

UkladyOkna::UkladyOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e)
    : UkladyWez(&edycja.PopupMenuWezly, "UkladyWez", "Układy węzłowe"),
      ZadajUklady(&UkladyWez, "ZadajUklady", "Zadaj układy.."),
      UsunUklady(&UkladyWez, "UsunUklady", "Usuń wszystkie"),
      UsunWybraneUklady(&UkladyWez, "UsunWybraneUklady", "Usuń wybrane"),
      CzytajUkladyWez(&UkladyWez, "CzytajUkladyWez", "Odczyt danych"),
      PokazOdczytyUklWez(&UkladyWez, "PokazOdczytyUklWez", "Pokaż odczyty"),
      PokazUkladyWez(&UkladyWez, "PokazUkladyWez", "Pokaż układy"),
      okno_(okno),
      edycja_(edycja),
      e_(e) {
  ZadajUklady.OnClick = [this](ui::Component*) { ZadajUkladyWezlowe(); };
  UsunUklady.OnClick = [this](ui::Component*) { UsunWszystkie(); };
  UsunWybraneUklady.OnClick = [this](ui::Component*) { UsunWybrane(); };
  CzytajUkladyWez.OnClick = [this](ui::Component*) { OdczytajUkladyWezlowe(); };
  PokazOdczytyUklWez.SetVisible(false);
  PokazUkladyWez.OnClick = [this](ui::Component*) { okno_.PokazUkladyWezClick(); };
  PokazOdczytyUklWez.OnClick = [this](ui::Component*) {
    OdczytyWidoczne = !OdczytyWidoczne;
    PokazOdczytyUklWez.SetChecked(OdczytyWidoczne);
    okno_.Przerysuj();
  };
  popupDalej_ = edycja_.PopupMenuWezly.OnPopup;
  edycja_.PopupMenuWezly.OnPopup = [this](ui::Component* c) {
    if (popupDalej_) popupDalej_(c);
    const auto& l = e_.Opisy.OdczytyRysunku;
    PokazOdczytyUklWez.SetVisible(
        std::any_of(l.begin(), l.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytUkladuWezla; }));
    PokazOdczytyUklWez.SetChecked(OdczytyWidoczne);
    PokazUkladyWez.SetVisible(e_.Pliki().KIW.Istnieje() || !e_.UkladyWezlowZadania.empty());
    PokazUkladyWez.SetChecked(e_.Rysunek.UkladyWezlowe);
  };
}

void UkladyOkna::OdczytajUkladyWezlowe() {
  OdczytyWidoczne = true;
  PokazOdczytyUklWez.SetChecked(true);
  okno_.Przerysuj();
  Sufler(e_, "Węzły/Układy węzłowe/Odczyt");
  edycja_.RozpocznijWyborWezlow("Węzłowe układy współrzędnych", [this] {
    DodajOdczytyWybranych(e_, kOdczytUkladuWezla);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  TylkoWezlyZUkladem(e_);
}

void UkladyOkna::RysujOdczytyUkladow(ui::Canvas& c) {
  if (!OdczytyWidoczne) return;
  // The model's axis names; the first is the radius in axisymmetric models.
  const bool osiowa = e_.TypModelu() == TypModeluZadania::OsiowaSymetria;
  const char* const osie[3] = {osiowa ? "R" : "X", "Y", "Z"};
  auto metry = [this](double v) { return FormatujLiczbe(e_.Liczby, 4, v) + "m"; };
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e_.Opisy.OdczytyRysunku) {
    const std::int32_t n = o.Numer;
    if (o.Rodzaj != kOdczytUkladuWezla || n < 1 || n > e_.LiczbaWezlow() ||
        static_cast<std::size_t>(n) > e_.WidoczneWezly.size() || !e_.WidoczneWezly[n - 1] ||
        static_cast<std::size_t>(n) > e_.Widok.PunktyWezlow.size())
      continue;
    for (const TUkladWezla& u : e_.UkladyWezlowZadania) {
      if (u.Wezel != n || u.Rodzaj == RodzajUkladuWezla::Brak) continue;
      std::vector<std::string> linie;
      if (u.Rodzaj == RodzajUkladuWezla::JedenPunkt) {
        linie.push_back("Do pkt.");
        for (int k = 0; k < 3; ++k) linie.push_back(std::string(osie[k]) + "=" + metry(u.Punkt1[k]));
      } else if (u.Rodzaj == RodzajUkladuWezla::DwaPunkty) {
        linie.push_back("Do pkt.");
        for (int k = 0; k < 3; ++k) linie.push_back(std::string(osie[k]) + "i=" + metry(u.Punkt1[k]));
        for (int k = 0; k < 3; ++k) linie.push_back(std::string(osie[k]) + "j=" + metry(u.Punkt2[k]));
      } else {
        // The first angle that is not zero turns the system.
        const float katy[3] = {u.KatX, u.KatY, u.KatZ};
        int k = 0;
        while (k < 2 && katy[k] == 0) ++k;
        linie.push_back("Wokół osi");
        linie.push_back(std::string(osie[k]) + " kąt=" + FormatujLiczbe(e_.Liczby, 4, katy[k]) + "°");
      }
      RysujEtykieteOdczytu(e_, c, e_.Widok.PunktyWezlow[n - 1], linie, o);
    }
  }
}

void UkladyOkna::ZadajUkladyWezlowe() {
  // The systems already given stay in sight while new ones are defined.
  okno_.ZaznaczUkladyWezlowe(true);
  okno_.Przerysuj();
  TFormUkladWez d(e_);
  if (!edycja_.PokazDialog(d)) return;
  TUkladWezla& w = e_.Edycja.WzorUkladuWezla;
  // A task without systems starts from an empty template.
  if (!e_.Pliki().KIW.Istnieje()) w = TUkladWezla{};
  if (d.CheckBoxWezel.Checked()) {
    w.Rodzaj = Przestrzenny(e_.Naglowek().TypModelu) ? RodzajUkladuWezla::DwaPunkty : RodzajUkladuWezla::JedenPunkt;
    WybierzWezlyKierunkowe();
    return;
  }
  w.Rodzaj = RodzajUkladuWezla::Katy;
  // Every angle field counts, hidden or disabled ones too.
  w.KatX = static_cast<float>(TekstNaLiczbe(e_.Liczby, d.EditX.Text()));
  w.KatY = static_cast<float>(TekstNaLiczbe(e_.Liczby, d.EditY.Text()));
  w.KatZ = static_cast<float>(TekstNaLiczbe(e_.Liczby, d.EditZ.Text()));
  if (w.KatX == 0 && w.KatY == 0 && w.KatZ == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  WybierzWezlyUkladu("Układy węzłowe - wybierz węzły");
}

void UkladyOkna::WybierzWezlyKierunkowe() {
  const bool dwa = Przestrzenny(e_.Naglowek().TypModelu);
  // The points picked become the template's; the pick of the nodes that
  // take the system follows, with the points marked on the sketch.
  auto zapamietaj = [this, dwa] {
    StanEdycji& s = e_.Edycja;
    TUkladWezla& w = s.WzorUkladuWezla;
    std::vector<std::array<double, 3>> punkty;
    if (dwa) {
      if (s.PunktyWyboru.size() < 2) return;
      for (int i = 0; i < 2; ++i) punkty.push_back({s.PunktyWyboru[i].x, s.PunktyWyboru[i].y, s.PunktyWyboru[i].z});
    } else {
      if (e_.ZbiorWyboru.empty()) return;
      const TWezel& p = e_.WspolrzedneWezlow[e_.ZbiorWyboru.front() - 1];
      punkty.push_back({p.x, p.y, p.z});
    }
    std::copy(punkty[0].begin(), punkty[0].end(), w.Punkt1);
    if (dwa) std::copy(punkty[1].begin(), punkty[1].end(), w.Punkt2);
    WybierzWezlyUkladu("Wybierz węzły z układem węzłowym");
    s.PunktyUkladu = punkty;
    okno_.Przerysuj();
  };
  edycja_.RozpocznijWyborDlaPolecenia(dwa ? "Wybierz dwa węzły kierunkowe" : "Wybór węzła kierunkowego", zapamietaj,
                                      false, dwa);
  okno_.PokazIkonyPodpor.SetChecked(true);
}

void UkladyOkna::WybierzWezlyUkladu(const char* prompt) {
  edycja_.RozpocznijWyborWezlow(prompt, [this] {
    PrzypiszUkladyWezlowe(e_, e_.ZbiorWyboru, e_.Edycja.WzorUkladuWezla);
    ZapiszUkladyWezlowe(e_);
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
}

void UkladyOkna::UsunWszystkie() {
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Usunąć wszystkie układy węzłowe?", "", "Tak", "Nie")) return;
  if (e_.Pliki().KIW.Istnieje()) static_cast<void>(ZapisUdany(e_, e_.Pliki().KIW, e_.Pliki().KIW.Usun()));  // its message is shown
  e_.UkladyWezlowZadania.clear();
  okno_.Przerysuj();
}

void UkladyOkna::UsunWybrane() {
  edycja_.RozpocznijWyborWezlow("Wybierz węzłowe układy współrzędnych", [this] {
    UsunWybraneUkladyWezlowe(e_, e_.ZbiorWyboru);
    ZapiszUkladyWezlowe(e_);
    auto& w = e_.Edycja.WezelDoWyboru;
    for (std::int32_t n : e_.ZbiorWyboru)
      if (n >= 1 && static_cast<std::size_t>(n) <= w.size()) w[n - 1] = 0;
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  TylkoWezlyZUkladem(e_);
}

namespace {

const ui::FormRegistration kRejestracjaUkladuWezla{"Tobrin6", "TFormUkladWez", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormUkladWez>(e);
  });
}};

}  // namespace

}  // namespace qd6::edytor
