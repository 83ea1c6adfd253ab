#include "editor/okno/podpory/dialog_warstw.h"
#include "common/liczby_pola.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string LiczbaDialogWarstw(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v); }
std::string WartoscDialogWarstw(const Edytor& e, double v, const char* jednostka) { return LiczbaDialogWarstw(e, v) + jednostka; }
double Odczyt(const Edytor& e, const ui::Edit& p) { return TekstNaLiczbe(e.Liczby, p.Text()); }

}  // namespace

TFormWarstwy::TFormWarstwy(Edytor& e, const std::vector<TPodloze>& warstwy, std::uint8_t numer, bool powloka, double styczna,
                           bool pelne)
    : Form("TFormWarstwy"), numer_(numer), e_(e) {
  SetCaption("Podłoże uwarstwione");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  WierszOpisu(Label1, EditOpis, SpeedButton1, ButtonOK);
  EditOpis.SetHint("Słowny opis podłoża");

  LabelGw.SetCaption("Głębokość wykopu");
  EditGw.SetText("0 m");
  EditGw.SetHint("Głębokość wykopu uwzględniana przy naprężeniach pierwotnych");
  PoleLiczbowe(e_, EditGw, UpDownGw, LabelEnter, ButtonOK, false, 0.5, [](double v) { return v < 1e-6 ? 0.0 : v; },
               [this](double v) { return WartoscDialogWarstw(e_, v, " m"); }, [](ui::Edit& p) { p.SetText(p.Text() + " m"); });
  LabelGran.SetCaption("Graniczny stosunek naprężeń pionowych");
  EditGran.SetText("0,3");
  EditGran.SetHint("Wartość ograniczająca całkowanie");
  PoleLiczbowe(e_, EditGran, UpDownGran, LabelEnter, ButtonOK, false, 0.1, [](double v) { return v < 0.1 ? 0.1 : v; },
               [this](double v) { return LiczbaDialogWarstw(e_, v); }, [](ui::Edit&) {});

  GroupBoxWarstwa.SetCaption(" Warstwa ");
  const PoleDialogu pola[4] = {{&LabelE, &EditE, &UpDownE, "Moduł Eo odkształcenia", "10 MPa", "Wartość modułu ściśliwości"},
               {&LabelNi, &EditNi, &UpDownNi, "Liczba Poisson`a", "0,2", "Liczba Poisson`a"},
               {&LabelH, &EditH, &UpDownH, "Głębokość od dna wykopu", "5 m", "Głębokość gdzie kończy się warstwa"},
               {&LabelG, &EditG, &UpDownG, "Ciężar właściwy", "16 kN/m3", "Ciężar właściwy materiału warstwy"}};
  for (int i = 0; i < 4; ++i) {
    pola[i].UstawTeksty();
    pola[i].l->SetWordWrap(true);
    Listy()[i]->OnClick = [this, i](ui::Component*) { Wybierz(Listy()[i]->ItemIndex()); };
  }
  auto zDodaj = [this](std::function<void(ui::Edit&)> f) {
    return [this, f](ui::Edit& p) {
      f(p);
      SpeedButtonDodaj.SetEnabled(true);
    };
  };
  PoleLiczbowe(e_, EditE, UpDownE, LabelEnter, ButtonOK, false, 10, [](double v) { return v < 10 ? 10.0 : v; },
               [this](double v) { return WartoscDialogWarstw(e_, v, " MPa"); },
               zDodaj([this](ui::Edit& p) { p.SetText(WartoscDialogWarstw(e_, Odczyt(e_, p), " MPa")); }));
  PoleLiczbowe(e_, EditNi, UpDownNi, LabelEnter, ButtonOK, false, 0.05,
               [](double v) { return v < 0.05 ? 0.05 : v > 0.45 ? 0.45 : v; }, [this](double v) { return LiczbaDialogWarstw(e_, v); }, zDodaj([](ui::Edit&) {}));
  PoleLiczbowe(e_, EditH, UpDownH, LabelEnter, ButtonOK, false, 1, [](double v) { return v < 1 ? 1.0 : v; },
               [this](double v) { return WartoscDialogWarstw(e_, v, " m"); },
               zDodaj([this](ui::Edit& p) { p.SetText(WartoscDialogWarstw(e_, Odczyt(e_, p), " m")); }));
  PoleLiczbowe(e_, EditG, UpDownG, LabelEnter, ButtonOK, false, 1, [](double v) { return v < 1 ? 1.0 : v; },
               [this](double v) { return WartoscDialogWarstw(e_, v, " kN/m^3"); },
               zDodaj([this](ui::Edit& p) { p.SetText(WartoscDialogWarstw(e_, Odczyt(e_, p), " kN/m3")); }));

  SpeedButtonDodaj.SetCaption("Dodaj");
  SpeedButtonDodaj.SetHint("Dodawanie opisu kolejnej warstwy do opisu podłoża");
  SpeedButtonDodaj.OnClick = [this](ui::Component*) { Dodaj(); };
  LabelH.OnClick = [this](ui::Component*) { Dodaj(); };
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Usuwanie wybranej warstwy z opisu podłoża");
  SpeedButtonUsun.SetEnabled(false);
  SpeedButtonUsun.OnClick = [this](ui::Component*) { Usun(); };
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.SetHint("Zmiana danych jednej warstwy");
  SpeedButtonZmien.SetEnabled(false);
  SpeedButtonZmien.OnClick = [this](ui::Component*) { Zmien(); };

  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonZapisz.SetHint("Opis warstw");
  SpeedButtonZapisz.SetEnabled(false);
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { Zapisz(); };
  SpeedButtonCzytaj.SetCaption("Czytaj");
  SpeedButtonCzytaj.SetHint("Opis warstw");
  SpeedButtonCzytaj.OnClick = [this](ui::Component*) { Czytaj(); };
  for (ui::OpenDialog* o : {static_cast<ui::OpenDialog*>(&OpenDialogGrunt), static_cast<ui::OpenDialog*>(&SaveDialogGrunt)}) {
    o->DefaultExt = ".wrs";
    o->Filter = "Opis podłoża uwarstwionego|*.wrs";
  }

  GroupBoxSt.SetCaption(" Styczne ");
  EditSt.SetText("0,5");
  EditSt.SetHint("Stosunek sztywności stycznej do normalnej");
  PoleLiczbowe(e_, EditSt, UpDownSt, LabelEnter, ButtonOK, false, 0.1, [](double v) { return v < 0.1 ? 0.1 : v; },
               [this](double v) { return LiczbaDialogWarstw(e_, v); }, [this](ui::Edit& p) { p.SetText(LiczbaDialogWarstw(e_, Odczyt(e_, p))); });
  GroupBoxSt.SetVisible(powloka);
  if (styczna > 0) EditSt.SetText(LiczbaDialogWarstw(e_, styczna));

  PrzyciskiDialogu(LabelEnter, ButtonOK, SpeedButtonAnuluj, "Przyjęcie danych i wybór miejsca", "Zamykanie okna bez dalsyzch działań");
  PoradaPodloza(e_, *this, SpeedButtonHelp, ButtonOK, "Podłoże uwarstwione/Opis", true);
  ButtonOK.OnClick = [this](ui::Component*) {
    const auto& n = Nielin;
    if (GroupBoxSt.Visible() && n.CheckBoxTar.Visible() && n.CheckBoxTar.Checked() &&
        TekstNaLiczbe(e_.Liczby, n.EditMi.Text()) == 0) {
      KomunikatEdytora(e_, "UWAGA", "Musi być zadany składnik styczny", "", "OK");
      return;
    }
    if (Buduj(numer_)) SetModalResult(ui::mrOk);
  };
  // The description, the excavation and the integration limit with "M";
  // the layer's four values over their columns of layers; reading and
  // writing the layers and the tangential ratio; the non-linear group
  // while "M" is down; the buttons.
  std::vector<ui::Item> warstwa;
  for (const PoleDialogu& w : pola) warstwa.push_back(ui::Item(w.l).Width(96));
  for (const PoleDialogu& w : pola) warstwa.push_back(ui::Spin(*w.e, *w.u, 9));
  for (ui::ListBox* l : Listy()) warstwa.push_back(ui::Item(l).Chars(10).Lines(6).Fill());
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 9); };
  ui::Describe(
      *this,
      {ui::Row{&Label1, ui::Chars(EditOpis, 28), &SpeedButton1},
       ui::Grid(3, {&LabelGw, pole(EditGw, UpDownGw), &Nielin.SpeedButtonNielin, &LabelGran, pole(EditGran, UpDownGran),
                    ui::Empty()}),
       ui::Group(GroupBoxWarstwa, {ui::Grid(4, warstwa), ui::Row{&SpeedButtonDodaj, &SpeedButtonUsun, &SpeedButtonZmien}}),
       ui::Row{&SpeedButtonZapisz, &SpeedButtonCzytaj, ui::Stretch(), ui::Group(GroupBoxSt, {pole(EditSt, UpDownSt)})},
       Nielin.Opis(&LabelTarcie), &LabelEnter, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
  ZbudujGrupeNieliniowa(pelne);
  // Friction is offered only without an excavation depth.
  auto wykop = EditGw.OnChange;
  EditGw.OnChange = [this, wykop](ui::Component* c) {
    if (wykop) wykop(c);
    Uklad();
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    warstwy_.clear();
    SetModalResult(ui::mrAbort);
  };

  // The layers of a description being changed, with its excavation depth.
  if (!warstwy.empty()) {
    const DanePodlozaWarstwowego d = WarstwyZRekordow(warstwy);
    Pokaz(d);
    EditGw.SetText(WartoscDialogWarstw(e_, warstwy.front().Wartosc80, " m"));
    // The friction is not taken back: the field holds the excavation.
    if (d.Nieliniowe.Jednostronne || d.Nieliniowe.Ograniczone) {
      Nielin.SpeedButtonNielin.SetDown(true);
      Uklad();
      CechyNieliniowePodloza c = d.Nieliniowe;
      c.Tarcie = 0;
      Nielin.Pokaz(e_, c);
    }
  }
}

void TFormWarstwy::DodajWiersz(const WarstwaGruntu& w) {
  ListBoxE.Items().Add(LiczbaDialogWarstw(e_, w.E0));
  ListBoxN.Items().Add(LiczbaDialogWarstw(e_, w.Ni));
  ListBoxH.Items().Add(LiczbaDialogWarstw(e_, w.Glebokosc));
  ListBoxG.Items().Add(LiczbaDialogWarstw(e_, w.Ciezar));
  glebokosci_.push_back(w.Glebokosc);
  SpeedButtonZapisz.SetEnabled(true);
}

bool TFormWarstwy::Dodaj() {
  const double h = Odczyt(e_, EditH);
  if (!SprawdzNowaWarstwe(e_, glebokosci_, h)) {
    EditH.SetFocus();
    return false;
  }
  DodajWiersz({Odczyt(e_, EditE), Odczyt(e_, EditNi), h, Odczyt(e_, EditG)});
  ButtonOK.SetFocus();
  return true;
}

void TFormWarstwy::Wybierz(int wiersz) {
  if (wiersz < 0 || wiersz >= ListBoxE.Items().Count()) return;
  for (ui::ListBox* l : Listy()) l->SetItemIndex(wiersz);
  SpeedButtonUsun.SetEnabled(true);
  SpeedButtonZmien.SetEnabled(true);
  SpeedButtonZapisz.SetEnabled(true);
  EditE.SetText(ListBoxE.Items()[wiersz] + " MPa");
  EditNi.SetText(ListBoxN.Items()[wiersz]);
  EditH.SetText(ListBoxH.Items()[wiersz] + " m");
  EditG.SetText(ListBoxG.Items()[wiersz] + " kN/m3");
}

void TFormWarstwy::Usun() {
  const int i = ListBoxE.ItemIndex();
  if (i < 0) return;
  for (ui::ListBox* l : Listy()) l->Items().Delete(i);
  glebokosci_.erase(glebokosci_.begin() + i);
  EditE.SetFocus();
}

void TFormWarstwy::Zmien() {
  const int i = ListBoxE.ItemIndex();
  if (i < 0) return;
  const double h = Odczyt(e_, EditH);
  if (!SprawdzZmianeWarstwy(e_, glebokosci_, static_cast<std::size_t>(i), h)) {
    EditH.SetFocus();
    return;
  }
  glebokosci_[i] = h;
  ListBoxE.Items()[i] = LiczbaDialogWarstw(e_, Odczyt(e_, EditE));
  ListBoxN.Items()[i] = LiczbaDialogWarstw(e_, Odczyt(e_, EditNi));
  ListBoxH.Items()[i] = LiczbaDialogWarstw(e_, h);
  ListBoxG.Items()[i] = LiczbaDialogWarstw(e_, Odczyt(e_, EditG));
  ButtonOK.SetFocus();
}

bool TFormWarstwy::Buduj(std::uint8_t numer) {
  warstwy_.clear();
  if (ListBoxE.Items().Count() == 0 && !Dodaj()) return false;
  if (numer >= 255) return false;
  DanePodlozaWarstwowego d;
  d.Opis = EditOpis.Text();
  d.Wykop = Odczyt(e_, EditGw);
  d.Graniczny = Odczyt(e_, EditGran);
  d.Styczna = GroupBoxSt.Visible() ? Odczyt(e_, EditSt) : 0;
  d.Nieliniowe = Nielin.Cechy(e_);
  for (int i = 0; i < ListBoxE.Items().Count(); ++i)
    d.Warstwy.push_back({TekstNaLiczbe(e_.Liczby, ListBoxE.Items()[i]), TekstNaLiczbe(e_.Liczby, ListBoxN.Items()[i]),
                         TekstNaLiczbe(e_.Liczby, ListBoxH.Items()[i]), TekstNaLiczbe(e_.Liczby, ListBoxG.Items()[i])});
  warstwy_ = RekordyWarstw(e_, d, static_cast<std::uint8_t>(numer + 1));
  return !warstwy_.empty();
}

void TFormWarstwy::Pokaz(const DanePodlozaWarstwowego& d) {
  for (ui::ListBox* l : Listy()) l->Items().Clear();
  glebokosci_.clear();
  for (const WarstwaGruntu& w : d.Warstwy) DodajWiersz(w);
  EditOpis.SetText(d.Opis);
  EditGran.SetText(LiczbaDialogWarstw(e_, d.Graniczny));
  if (d.Styczna > 0) EditSt.SetText(LiczbaDialogWarstw(e_, d.Styczna));
}

void TFormWarstwy::Zapisz() {
  namespace fs = std::filesystem;
  SaveDialogGrunt.InitialDir = fs::current_path().string();
  if (SaveDialogGrunt.FileName.empty()) SaveDialogGrunt.FileName = "Grunt";
  if (!SaveDialogGrunt.Execute()) return;
  const std::string plik = SaveDialogGrunt.FileName;
  if (fs::exists(plik) && !KomunikatEdytora(e_, "PYTANIE", "Taki opis istnieje", "Zastąpić?", "Tak", "Nie")) return;
  const std::vector<TPodloze> zachowane = warstwy_;
  if (Buduj(0)) {
    const PlikZadania p(plik, sizeof(TPodloze));
    static_cast<void>(ZapisUdany(e_, p, p.ZapiszWszystkie(warstwy_)));  // its message is shown
  }
  warstwy_ = zachowane;
  ButtonOK.SetFocus();
}

void TFormWarstwy::Czytaj() {
  OpenDialogGrunt.InitialDir = std::filesystem::current_path().string();
  if (OpenDialogGrunt.FileName.empty()) OpenDialogGrunt.FileName = "Grunt";
  if (!OpenDialogGrunt.Execute()) return;
  std::vector<TPodloze> r;
  const PlikZadania plik(OpenDialogGrunt.FileName, sizeof(TPodloze));
  // A damaged profile gets its message and leaves the lists as they were.
  if (!OdczytUdany(e_, plik, plik.CzytajWszystkie(r)) || r.empty()) return;
  const DanePodlozaWarstwowego d = WarstwyZRekordow(r);
  Pokaz(d);
  EditGw.SetText("0 m");
  if (d.Nieliniowe.Jednostronne || d.Nieliniowe.Ograniczone) {
    Nielin.SpeedButtonNielin.SetDown(true);
    Uklad();
    Nielin.Pokaz(e_, d.Nieliniowe);
    Uklad();
  }
  ButtonOK.SetFocus();
}

namespace {

// A shell's layered subsoil with the full option range: the tangential
// ratio and the non-linear group shown.
const ui::FormRegistration kRejestracjaWarstw{"Tobrin6", "TFormWarstwy", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormWarstwy>(e, std::vector<TPodloze>{}, 1, true, 0.5, true);
    f->Nielin.SpeedButtonNielin.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
