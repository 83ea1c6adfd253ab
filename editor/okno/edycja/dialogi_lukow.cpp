#include "editor/okno/edycja/dialogi_lukow.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Wartosc(const Edytor& e, double v, const char* jednostka) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka; }

void Napisy(std::initializer_list<std::pair<ui::RadioButton*, const char*>> radia) {
  for (auto [r, napis] : radia) r->SetCaption(napis);
}

}  // namespace

TFormLuki::TFormLuki(Edytor& e) : Form("TFormLuki"), e_(e) {
  SetCaption("Pręty na łuku");
  SetBorderStyle(ui::bsDialog);
  GroupBoxSposob.SetCaption(" Sposób ");
  Napisy({{&RadioButtonTrzy, "Łuk przez trzy punkty"},
          {&RadioButtonWysokosc, "Wysokość, Początek i Koniec"},
          {&RadioButtonProporcja, "Proporcja, Początek i Koniec"},
          {&RadioButtonPromien, "Promień, Początek i Koniec"},
          {&RadioButtonSrodek, "Środek, Początek i Koniec"}});
  GroupBoxKat.SetCaption(" Kąt ");
  Napisy({{&RadioButtonPK, "Łuk PK"},
          {&RadioButton90, "90°"},
          {&RadioButton180, "180°"},
          {&RadioButton360, "360°"},
          {&RadioButtonZadany, "Zadany"}});
  GroupBoxPodzial.SetCaption(" Podział ");
  Napisy({{&RadioButtonLuku, "Łuku"}, {&RadioButtonCieciwy, "Cięciwy"}});
  LabelL.SetCaption("Liczba prętów");
  CheckBoxWynika.SetCaption("wynika z podziału");
  // The EN convention names the section's z′ axis where the Polish one
  // names y′.
  GroupBoxOs.SetCaption(e.Materialy.UkladWspEN ? " Oś z` przekroju " : " Oś y` przekroju ");
  Napisy({{&RadioButtonDoSrodka, "Do środka łuku"},
          {&RadioButtonProstopadle, "Prostopad.do pł.łuku"},
          {&RadioButtonOsX, "W kierunku osi X"},
          {&RadioButtonOsY, "W kierunku osi Y"},
          {&RadioButtonOsZ, "W kierunku osi Z"}});
  GroupBoxPret.SetCaption(" Pręt ");
  LabelMat.SetCaption("Materiał");
  LabelPrz.SetCaption("Przekrój");
  GroupBoxRodzaj.SetCaption(" Rodzaj łuku ");
  Napisy({{&RadioButtonKolowy, "Kołowy"}, {&RadioButtonEliptyczny, "Eliptyczny"}, {&RadioButtonParaboliczny, "Paraboliczny"}});
  LabelK.SetCaption("Długi do krótkiego");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The groups of the section axis and of the bar give their width up
  // while hidden.
  ui::Describe(
      *this,
      {
          ui::Row{ui::Column{ui::Group(GroupBoxSposob, {&RadioButtonTrzy, &RadioButtonWysokosc, &RadioButtonProporcja,
                                                          &RadioButtonPromien, &RadioButtonSrodek}),
                               ui::Row{ui::Item(&LabelH).Texts({"Wysokość łuku", "Stosunek H/Podstawa", "Promień"}),
                                       ui::Spin(EditH, UpDownH, 9)},
                               ui::Group(GroupBoxPodzial, ui::Row{&RadioButtonLuku, &RadioButtonCieciwy}),
                               ui::Row{&LabelL, ui::Spin(EditL, UpDownL, 6)}, &CheckBoxWynika},
                  ui::Column{ui::Group(GroupBoxKat, {&RadioButtonPK, &RadioButton90, &RadioButton180, &RadioButton360,
                                                     ui::Row{&RadioButtonZadany, ui::Spin(EditKat, UpDownKat, 6)}}),
                             ui::Item(ui::Group(GroupBoxOs, {&RadioButtonDoSrodka, &RadioButtonProstopadle, &RadioButtonOsX,
                                                             &RadioButtonOsY, &RadioButtonOsZ}))
                                 .Collapse()},
                  ui::Item(ui::Group(GroupBoxPret, {&LabelMat, ui::Item(&ComboBoxMat).Chars(18), &LabelPrz,
                                                    ui::Item(&ComboBoxPrz).Chars(18)}))
                      .Collapse()},
          ui::Group(GroupBoxRodzaj, ui::Row{&RadioButtonKolowy, &RadioButtonEliptyczny, &RadioButtonParaboliczny}),
          ui::Row{&LabelK, ui::Spin(EditK, UpDownK, 6)},
          ui::Buttons{&SpeedButtonHelp, &LabelEnter, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
      });

  // Axes along X, Y or Z only where the model is spatial; the section axis
  // not at all in trusses; the nodes that "wynika" takes only with plane
  // elements.
  const std::uint8_t typ = e.Naglowek().TypModelu;
  const bool osie = typ == 2 || typ == 6 || typ == 10;
  for (ui::RadioButton* r : {&RadioButtonOsX, &RadioButtonOsY, &RadioButtonOsZ}) r->SetVisible(osie);
  GroupBoxOs.SetVisible(typ != 1 && typ != 2);
  CheckBoxWynika.SetVisible(e.LiczbaPlaskich() > 0);

  // The task's materials by name and its sections by number, each list
  // ending with "Nowy"; each list with its label only where the task has
  // such records, the group only where it has either.
  std::vector<TMaterial> materialy;
  if (e.Pliki().MAT.Istnieje()) static_cast<void>(OdczytUdany(e_, e.Pliki().MAT, e.Pliki().MAT.CzytajWszystkie(materialy)));  // its message is shown
  for (const TMaterial& m : materialy) ComboBoxMat.Items().Add(m.Nazwa.Tekst());
  ComboBoxMat.Items().Add("Nowy");
  ComboBoxMat.SetItemIndex(0);
  std::vector<TPrzekroj> przekroje;
  if (e.Pliki().PRZ.Istnieje()) static_cast<void>(OdczytUdany(e_, e.Pliki().PRZ, e.Pliki().PRZ.CzytajWszystkie(przekroje)));  // its message is shown
  for (std::size_t i = 0; i < przekroje.size(); ++i)
    ComboBoxPrz.Items().Add(PozycjaPrzekroju(static_cast<int>(i + 1), przekroje[i]));
  ComboBoxPrz.Items().Add("Nowy");
  ComboBoxPrz.SetItemIndex(0);
  LabelMat.SetVisible(!materialy.empty());
  ComboBoxMat.SetVisible(!materialy.empty());
  LabelPrz.SetVisible(!przekroje.empty());
  ComboBoxPrz.SetVisible(!przekroje.empty());
  GroupBoxPret.SetVisible(!materialy.empty() || !przekroje.empty());
  ComboBoxMat.OnClick = [this](ui::Component*) {
    if (ComboBoxMat.Text() != "Nowy") return;
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuMat.Popup(m.X, m.Y);
  };
  Stal1.OnClick = [this](ui::Component*) { static_cast<void>(NowyMaterialListy(e_, ComboBoxMat, 0)); };  // a cancel selects the first line
  Beton1.OnClick = [this](ui::Component*) { static_cast<void>(NowyMaterialListy(e_, ComboBoxMat, 1)); };
  Drewno1.OnClick = [this](ui::Component*) { static_cast<void>(NowyMaterialListy(e_, ComboBoxMat, 2)); };
  Inny1.OnClick = [this](ui::Component*) { static_cast<void>(NowyMaterialListy(e_, ComboBoxMat, 3)); };
  ComboBoxPrz.OnClick = [this](ui::Component*) {
    if (ComboBoxPrz.Text() == "Nowy")
      static_cast<void>(NowyPrzekrojListy(e_, ComboBoxPrz, std::max(ComboBoxMat.ItemIndex(), 0) + 1));  // a cancel selects the first line
  };

  // The values of the last arc (once one was given), or those of a new
  // one: the kind first, as it sets the choices the others restore.
  const TParametryLuku& p = e.Edycja.ParametryLuku;
  const bool poprzedni = p.RodzajLuku != 0;
  (p.RodzajLuku == 2 ? RadioButtonEliptyczny : p.RodzajLuku == 3 ? RadioButtonParaboliczny : RadioButtonKolowy)
      .SetChecked(true);
  PokazRodzaj();
  EditL.SetText("10");
  if (poprzedni) {
    ui::RadioButton* sposoby[] = {&RadioButtonTrzy, &RadioButtonWysokosc, &RadioButtonProporcja, &RadioButtonPromien,
                                  &RadioButtonSrodek};
    sposoby[std::clamp<int>(p.SposobLuku, 1, 5) - 1]->SetChecked(true);
    (p.PodzialPoLuku ? RadioButtonLuku : RadioButtonCieciwy).SetChecked(true);
    if (p.LiczbaCzesciLuku > 0) EditL.SetText(std::to_string(p.LiczbaCzesciLuku));
    CheckBoxWynika.SetChecked(p.LiczbaCzesciLuku == 0 && CheckBoxWynika.Visible());
    if (p.KatLuku == 0) RadioButtonPK.SetChecked(true);
    else if (p.KatLuku == 90) RadioButton90.SetChecked(true);
    else if (p.KatLuku == 180) RadioButton180.SetChecked(true);
    else if (p.KatLuku == 360) RadioButton360.SetChecked(true);
    else if (Rodzaj() == 1) {
      RadioButtonZadany.SetChecked(true);
      EditKat.SetText(Wartosc(e_, p.KatLuku, "°"));
    }
    if (Rodzaj() == 2) EditK.SetText(Wartosc(e_, p.WartoscK, ""));
    ui::RadioButton* orientacje[] = {&RadioButtonOsX, &RadioButtonOsY, &RadioButtonOsZ, &RadioButtonDoSrodka,
                                     &RadioButtonProstopadle};
    const int o = std::clamp<int>(p.OrientacjaPretow, 1, 5);
    (o <= 3 && !osie ? RadioButtonDoSrodka : *orientacje[o - 1]).SetChecked(true);
    if (p.MaterialLuku > 0 && p.MaterialLuku <= static_cast<int>(materialy.size())) ComboBoxMat.SetItemIndex(p.MaterialLuku - 1);
    if (p.PrzekrojLuku > 0 && p.PrzekrojLuku <= static_cast<std::int32_t>(przekroje.size()))
      ComboBoxPrz.SetItemIndex(p.PrzekrojLuku - 1);
  } else {
    RadioButtonCieciwy.SetChecked(true);
  }
  PokazSposob();
  if (poprzedni && p.WartoscH != 0 && p.SposobLuku >= 2 && p.SposobLuku <= 4)
    EditH.SetText(Wartosc(e_, p.WartoscH, p.SposobLuku == 3 ? "" : " m"));
  EditKat.SetVisible(RadioButtonZadany.Checked());
  UpDownKat.SetVisible(RadioButtonZadany.Checked());
  PokazStosunek();
  PokazWynika();

  for (ui::RadioButton* r : {&RadioButtonTrzy, &RadioButtonWysokosc, &RadioButtonProporcja, &RadioButtonPromien,
                             &RadioButtonSrodek})
    r->OnClick = [this](ui::Component*) { PokazSposob(); };
  for (ui::RadioButton* r : {&RadioButtonPK, &RadioButton90, &RadioButton180, &RadioButton360, &RadioButtonZadany})
    r->OnClick = [this](ui::Component* c) {
      const bool zadany = c == &RadioButtonZadany;
      if (zadany) EditKat.SetText("60°");
      EditKat.SetVisible(zadany);
      UpDownKat.SetVisible(zadany);
    };
  for (ui::RadioButton* r : {&RadioButtonKolowy, &RadioButtonEliptyczny, &RadioButtonParaboliczny})
    r->OnClick = [this](ui::Component*) { PokazRodzaj(); };
  for (ui::RadioButton* r : {&RadioButtonLuku, &RadioButtonCieciwy})
    r->OnClick = [this](ui::Component*) { PokazStosunek(); };
  CheckBoxWynika.OnClick = [this](ui::Component*) { PokazWynika(); };

  // Keys: whole numbers in the bar count, numbers in the others; Enter
  // writes the value back with its unit and goes to "OK".
  PoleZEnterem(EditL, LabelEnter, ButtonOK, true);
  UstawPoleLiczbowe(
      e_, EditH, LabelEnter, true, [this](double v) { return Wartosc(e_, v, Sposob() == 3 ? "" : " m"); },
      [this] { ButtonOK.SetFocus(); });
  UstawPoleLiczbowe(
      e_, EditKat, LabelEnter, false, [this](double v) { return Wartosc(e_, v, "°"); }, [this] { ButtonOK.SetFocus(); });
  UstawPoleLiczbowe(
      e_, EditK, LabelEnter, false, [this](double v) { return Wartosc(e_, v, ""); }, [this] { ButtonOK.SetFocus(); });
  // Arrows: the bar count by one, never below ten; the sweep by 10°, never
  // below 10°; the ratio by one, never below one. The height's arrows
  // follow the method (PokazSposob).
  StrzalkiPola(e_, UpDownL, EditL, 1, 10, [](double v) { return std::to_string(static_cast<long>(std::lround(v))); }, ButtonOK);
  StrzalkiPola(e_, UpDownKat, EditKat, 10, 10, [this](double v) { return Wartosc(e_, v, "°"); }, ButtonOK);
  StrzalkiPola(e_, UpDownK, EditK, 1, 1, [this](double v) { return Wartosc(e_, v, ""); }, ButtonOK);

  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Pręty na łuku");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  SuflerPrzyOtwarciu(e_, *this, "Pręty na łuku");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  SetColor(KolorTlaOkien());
}

int TFormLuki::Rodzaj() const {
  if (RadioButtonEliptyczny.Checked()) return 2;
  if (RadioButtonParaboliczny.Checked()) return 3;
  return 1;
}

void TFormLuki::PokazRodzaj() {
  const int r = Rodzaj();
  // Ellipses and parabolas go through three points or stand on their
  // chord; only a circle has a centre, a radius and a free sweep.
  RadioButtonPromien.SetVisible(r == 1);
  RadioButtonSrodek.SetVisible(r == 1);
  RadioButtonPK.SetVisible(r != 2);
  RadioButtonZadany.SetVisible(r == 1);
  for (ui::RadioButton* k : {&RadioButton90, &RadioButton180, &RadioButton360}) k->SetVisible(r != 3);
  RadioButtonTrzy.SetChecked(true);
  RadioButtonDoSrodka.SetChecked(true);
  (r == 2 ? RadioButton180 : RadioButtonPK).SetChecked(true);
  EditKat.SetVisible(false);
  UpDownKat.SetVisible(false);
  if (r == 2) {
    RadioButtonLuku.SetChecked(true);
    EditK.SetText("1,0");
  }
  CheckBoxWynika.SetVisible(r == 1 && e_.LiczbaPlaskich() > 0);
  if (r != 1) CheckBoxWynika.SetChecked(false);
  PokazSposob();
  PokazStosunek();
  PokazWynika();
}

// The ratio of the longest bar to the shortest: an ellipse divided along
// the arc.
void TFormLuki::PokazStosunek() {
  const bool k = Rodzaj() == 2 && RadioButtonLuku.Checked();
  LabelK.SetVisible(k);
  EditK.SetVisible(k);
  UpDownK.SetVisible(k);
}

int TFormLuki::Sposob() const {
  if (RadioButtonWysokosc.Checked()) return 2;
  if (RadioButtonProporcja.Checked()) return 3;
  if (RadioButtonPromien.Checked()) return 4;
  if (RadioButtonSrodek.Checked()) return 5;
  return 1;
}

// The height, the proportion or the radius, as the method takes one, with
// arrows by 0,1 for a proportion (0,1 to 0,5, a parabola's unbounded
// above) and by 1 m, never below 1 m, for a height or a radius.
void TFormLuki::PokazSposob() {
  const int s = Sposob();
  const bool wartosc = s >= 2 && s <= 4;
  LabelH.SetVisible(wartosc);
  EditH.SetVisible(wartosc);
  UpDownH.SetVisible(wartosc);
  LabelH.SetCaption(s == 2 ? "Wysokość łuku" : s == 3 ? "Stosunek H/Podstawa" : "Promień");
  EditH.SetText(s == 3 ? "0,2" : "1 m");
  if (s == 3)
    StrzalkiPola(e_, UpDownH, EditH, 0.1, 0.1, [this](double v) { return Wartosc(e_, v, ""); }, ButtonOK,
                 Rodzaj() == 3 ? std::nullopt : std::optional<double>(0.5));
  else
    StrzalkiPola(e_, UpDownH, EditH, 1, 1, [this](double v) { return Wartosc(e_, v, " m"); }, ButtonOK);
}

void TFormLuki::PokazWynika() {
  const bool wynika = CheckBoxWynika.Visible() && CheckBoxWynika.Checked();
  if (wynika) {
    RadioButtonTrzy.SetChecked(true);
    RadioButtonPK.SetChecked(true);
    EditKat.SetVisible(false);
    UpDownKat.SetVisible(false);
    PokazSposob();
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &RadioButtonKolowy, &RadioButtonEliptyczny, &RadioButtonParaboliczny, &RadioButtonTrzy, &RadioButtonWysokosc,
           &RadioButtonProporcja, &RadioButtonPromien, &RadioButtonSrodek, &RadioButtonPK, &RadioButton90,
           &RadioButton180, &RadioButton360, &RadioButtonZadany, &GroupBoxPodzial, &RadioButtonLuku,
           &RadioButtonCieciwy, &EditL})
    c->SetEnabled(!wynika);
  UpDownL.SetVisible(!wynika);
}

void TFormLuki::ButtonOKClick() {
  TParametryLuku p;
  p.RodzajLuku = static_cast<std::uint8_t>(Rodzaj());
  p.SposobLuku = static_cast<std::uint8_t>(Sposob());
  p.KatLuku = RadioButtonZadany.Checked() ? TekstNaLiczbe(e_.Liczby, EditKat.Text())
              : RadioButton90.Checked()    ? 90
              : RadioButton180.Checked()   ? 180
              : RadioButton360.Checked()   ? 360
                                           : 0;
  p.PodzialPoLuku = RadioButtonLuku.Checked() ? 1 : 0;
  if (p.RodzajLuku == 1 && p.KatLuku > 180 && p.PodzialPoLuku == 0) {
    KomunikatEdytora(e_, "INFORMACJA", "Wprowadzono równy podział łuku", "");
    p.PodzialPoLuku = 1;
  }
  p.LiczbaCzesciLuku = CheckBoxWynika.Visible() && CheckBoxWynika.Checked()
                           ? 0
                           : std::max<std::int32_t>(0, static_cast<std::int32_t>(std::lround(TekstNaLiczbe(e_.Liczby, EditL.Text()))));
  if (p.SposobLuku >= 2 && p.SposobLuku <= 4) p.WartoscH = TekstNaLiczbe(e_.Liczby, EditH.Text());
  if (p.SposobLuku == 3 && p.RodzajLuku != 3 && p.WartoscH > 0.5) p.WartoscH = 0.5;
  p.WartoscK = p.RodzajLuku == 1 ? 1 : TekstNaLiczbe(e_.Liczby, EditK.Text());
  p.OrientacjaPretow = RadioButtonProstopadle.Checked() ? 5
                       : RadioButtonOsX.Checked()       ? 1
                       : RadioButtonOsY.Checked()       ? 2
                       : RadioButtonOsZ.Checked()       ? 3
                                                        : 4;
  // The lines chosen; "Nowy" itself names none, and takes the first.
  auto numer = [](const ui::ComboBox& lista) {
    return lista.Text() == "Nowy" ? 1 : std::max(lista.ItemIndex(), 0) + 1;
  };
  p.MaterialLuku = ComboBoxMat.Visible() ? numer(ComboBoxMat) : 0;
  p.PrzekrojLuku = ComboBoxPrz.Visible() ? numer(ComboBoxPrz) : 0;
  e_.Edycja.ParametryLuku = p;
  SetModalResult(ui::mrOk);
}

TFormKonce::TFormKonce(Edytor& e) : Form("TFormKonce"), e_(e) {
  SetCaption("Końce prętów");
  SetBorderStyle(ui::bsDialog);
  LabelOdl.SetCaption("Odległość od końca");
  EditOdl.SetHint("Odległość od końca pręta o innej sztywności");
  LabelZmiana.SetCaption("Zmiana sztywności wokół osi");
  Labely.SetCaption("y`");
  Labelz.SetCaption("z`");
  for (ui::Edit* m : {&EditZmy, &EditZmz}) m->SetHint("Zmiana sztywności w stosunku do sztywności pręta");
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  ui::Describe(*this, {ui::Row{&LabelOdl, ui::Chars(EditOdl, 11)}, &LabelZmiana,
                       ui::Grid(2, {&Labely, ui::Chars(EditZmy, 11), &Labelz, ui::Chars(EditZmz, 11)}),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
  ButtonOK.SetHint("Przyjęcie danych i wybór elementów");
  const TKoniecPreta& k = e.OpisKonca;
  EditOdl.SetText(k.Dlugosc > 0 ? Wartosc(e_, k.Dlugosc, " m") : "0,1 m");
  EditZmy.SetText(k.Dlugosc > 0 ? Wartosc(e_, k.MnoznikY, "x") : "0,1x");
  EditZmz.SetText(k.Dlugosc > 0 ? Wartosc(e_, k.MnoznikZ, "x") : "0,1x");
  // Bending about y′ exists in space models, about z′ in plane frames,
  // grillages (their bars' y′ is vertical) and space models.
  const std::uint8_t typ = e.Naglowek().TypModelu;
  const bool y = typ == 6 || typ == 10, z = typ == 4 || typ == 5 || typ == 6 || typ == 10;
  Labely.SetVisible(y);
  EditZmy.SetVisible(y);
  Labelz.SetVisible(z);
  EditZmz.SetVisible(z);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormKonce::ButtonOKClick() {
  const TKoniecPreta& poprz = e_.OpisKonca;
  if (TekstNaLiczbe(e_.Liczby, EditOdl.Text()) == 0) {
    KomunikatEdytora(e_, "UWAGA", "Odległość nie może być zerem", "");
    EditOdl.SetText(poprz.Dlugosc > 0 ? Wartosc(e_, poprz.Dlugosc, " m") : "0,1 m");
    EditOdl.SetFocus();
    return;
  }
  for (auto [pole, wartosc] : {std::pair{&EditZmy, poprz.MnoznikY}, std::pair{&EditZmz, poprz.MnoznikZ}}) {
    if (!pole->Visible() || TekstNaLiczbe(e_.Liczby, pole->Text()) != 0) continue;
    KomunikatEdytora(e_, "UWAGA", "Zmiana sztywności nie może by zerem", "");
    pole->SetText(wartosc > 0 ? Wartosc(e_, wartosc, "x") : "2x");
    pole->SetFocus();
    return;
  }
  // Hidden multipliers are stored with the text they hold.
  e_.OpisKonca = {TekstNaLiczbe(e_.Liczby, EditOdl.Text()), TekstNaLiczbe(e_.Liczby, EditZmy.Text()), TekstNaLiczbe(e_.Liczby, EditZmz.Text())};
  SetModalResult(ui::mrOk);
}

namespace {

// A space frame by the EN convention: every group of the dialog shown but
// the bar's (a sample task has no materials or sections).
const ui::FormRegistration kRejestracjaLukow{"Tobrin6", "TFormLuki", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    e.Materialy.UkladWspEN = true;
    return std::make_unique<TFormLuki>(e);
  });
}};
// The bar ends of a space frame: both multipliers shown.
const ui::FormRegistration kRejestracjaKoncow{"Tobrin6", "TFormKonce", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormKonce>(e);
  });
}};

}  // namespace

}  // namespace qd6::edytor
