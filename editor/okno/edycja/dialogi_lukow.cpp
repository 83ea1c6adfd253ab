#include "editor/okno/edycja/dialogi_lukow.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

std::string Wartosc(const Edytor& e, double v, const char* jednostka) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka; }

void Radio(ui::RadioButton& r, const char* napis, int x, int y, int szer) {
  r.SetBounds(x, y, szer, 17);
  r.SetCaption(napis);
}

}  // namespace

TFormLuki::TFormLuki(Edytor& e) : Form("TFormLuki"), e_(e) {
  SetCaption("Pręty na łuku");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(420, 364);
  // Each group holds a column of radio buttons 18 pixels apart.
  auto kolumna = [](std::initializer_list<std::pair<ui::RadioButton*, const char*>> radia, int szer) {
    int y = 16;
    for (auto [r, napis] : radia) {
      Radio(*r, napis, 8, y, szer);
      y += 18;
    }
  };
  GroupBoxSposob.SetBounds(8, 4, 220, 112);
  kolumna({{&RadioButtonTrzy, "Łuk przez trzy punkty"},
           {&RadioButtonWysokosc, "Wysokość, Początek i Koniec"},
           {&RadioButtonProporcja, "Proporcja, Początek i Koniec"},
           {&RadioButtonPromien, "Promień, Początek i Koniec"},
           {&RadioButtonSrodek, "Środek, Początek i Koniec"}},
          200);
  LabelH.SetBounds(8, 127, 90, 16);
  EditH.SetBounds(100, 124, 90, 21);
  GroupBoxKat.SetBounds(236, 4, 176, 112);
  kolumna({{&RadioButtonPK, "Łuk PK"},
           {&RadioButton90, "90°"},
           {&RadioButton180, "180°"},
           {&RadioButton360, "360°"},
           {&RadioButtonZadany, "Zadany"}},
          80);
  EditKat.SetBounds(330, 90, 70, 21);
  GroupBoxPodzial.SetBounds(8, 152, 220, 40);
  Radio(RadioButtonLuku, "Łuku", 8, 16, 90);
  Radio(RadioButtonCieciwy, "Cięciwy", 108, 16, 90);
  Wiersz(LabelL, EditL, "Liczba prętów", 200);
  CheckBoxWynika.SetBounds(8, 226, 200, 17);
  CheckBoxWynika.SetCaption("wynika z podziału");
  GroupBoxOs.SetBounds(236, 124, 176, 112);
  GroupBoxOs.SetCaption(" Oś y` przekroju ");
  kolumna({{&RadioButtonDoSrodka, "Do środka łuku"},
           {&RadioButtonProstopadle, "Prostopad.do pł.łuku"},
           {&RadioButtonOsX, "W kierunku osi X"},
           {&RadioButtonOsY, "W kierunku osi Y"},
           {&RadioButtonOsZ, "W kierunku osi Z"}},
          160);
  GroupBoxRodzaj.SetBounds(8, 248, 404, 40);
  GroupBoxRodzaj.SetCaption(" Rodzaj łuku ");
  Radio(RadioButtonKolowy, "Kołowy", 8, 16, 120);
  Radio(RadioButtonEliptyczny, "Eliptyczny", 140, 16, 120);
  Radio(RadioButtonParaboliczny, "Paraboliczny", 272, 16, 120);
  LabelK.SetBounds(8, 299, 120, 16);
  LabelK.SetCaption("Długi do krótkiego");
  EditK.SetBounds(130, 296, 90, 21);
  Przyciski(*this, ButtonOK, SpeedButtonAnuluj, 328);

  // Axes along X, Y or Z only where the model is spatial; the section axis
  // not at all in trusses; the nodes that "wynika" takes only with plane
  // elements.
  const std::uint8_t typ = e.Naglowek().TypModelu;
  const bool osie = typ == 2 || typ == 6 || typ == 10;
  for (ui::RadioButton* r : {&RadioButtonOsX, &RadioButtonOsY, &RadioButtonOsZ}) r->SetVisible(osie);
  GroupBoxOs.SetVisible(typ != 1 && typ != 2);
  CheckBoxWynika.SetVisible(e.LiczbaPlaskich() > 0);

  // The values of the last arc, or those of a new one: the kind first, as
  // it sets the choices the others restore.
  const TParametryLuku& p = e.Edycja.ParametryLuku;
  (p.RodzajLuku == 2 ? RadioButtonEliptyczny : p.RodzajLuku == 3 ? RadioButtonParaboliczny : RadioButtonKolowy)
      .SetChecked(true);
  PokazRodzaj();
  ui::RadioButton* sposoby[] = {&RadioButtonTrzy, &RadioButtonWysokosc, &RadioButtonProporcja, &RadioButtonPromien,
                                &RadioButtonSrodek};
  sposoby[std::clamp<int>(p.SposobLuku, 1, 5) - 1]->SetChecked(true);
  (p.PodzialPoLuku ? RadioButtonLuku : RadioButtonCieciwy).SetChecked(true);
  EditL.SetText(std::to_string(std::max(p.LiczbaCzesciLuku, 1)));
  CheckBoxWynika.SetChecked(p.LiczbaCzesciLuku == 0 && e.LiczbaPlaskich() > 0);
  EditKat.SetText("60°");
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
  PokazSposob();
  if (p.WartoscH != 0 && p.SposobLuku >= 2 && p.SposobLuku <= 4)
    EditH.SetText(Wartosc(e_, p.WartoscH, p.SposobLuku == 3 ? "" : " m"));
  for (ui::RadioButton* r : sposoby) r->OnClick = [this](ui::Component*) { PokazSposob(); };
  for (ui::RadioButton* r : {&RadioButtonPK, &RadioButton90, &RadioButton180, &RadioButton360, &RadioButtonZadany})
    r->OnClick = [this](ui::Component*) { EditKat.SetVisible(RadioButtonZadany.Checked()); };
  EditKat.SetVisible(RadioButtonZadany.Checked());
  for (ui::RadioButton* r : {&RadioButtonKolowy, &RadioButtonEliptyczny, &RadioButtonParaboliczny})
    r->OnClick = [this](ui::Component*) { PokazRodzaj(); };
  for (ui::RadioButton* r : {&RadioButtonLuku, &RadioButtonCieciwy})
    r->OnClick = [this](ui::Component*) { PokazStosunek(); };
  PokazStosunek();
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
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
  if (r == 2) {
    RadioButtonLuku.SetChecked(true);
    EditK.SetText("1,0");
  }
  CheckBoxWynika.SetVisible(r == 1 && e_.LiczbaPlaskich() > 0);
  if (r != 1) CheckBoxWynika.SetChecked(false);
  PokazSposob();
  PokazStosunek();
}

// The ratio of the longest bar to the shortest: an ellipse divided along
// the arc.
void TFormLuki::PokazStosunek() {
  const bool k = Rodzaj() == 2 && RadioButtonLuku.Checked();
  LabelK.SetVisible(k);
  EditK.SetVisible(k);
}

int TFormLuki::Sposob() const {
  if (RadioButtonWysokosc.Checked()) return 2;
  if (RadioButtonProporcja.Checked()) return 3;
  if (RadioButtonPromien.Checked()) return 4;
  if (RadioButtonSrodek.Checked()) return 5;
  return 1;
}

// The height, the proportion or the radius, as the method takes one.
void TFormLuki::PokazSposob() {
  const int s = Sposob();
  const bool wartosc = s >= 2 && s <= 4;
  LabelH.SetVisible(wartosc);
  EditH.SetVisible(wartosc);
  LabelH.SetCaption(s == 2 ? "Wysokość łuku" : s == 3 ? "Stosunek H/Podstawa" : "Promień");
  EditH.SetText(s == 3 ? "0,2" : "1 m");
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
  // The new bars take the first material and section of the task.
  p.MaterialLuku = e_.LiczbaMaterialow > 0 ? std::max(e_.Edycja.MaterialNowychPretow, 1) : 0;
  p.PrzekrojLuku = e_.LiczbaPrzekrojow > 0 ? std::max(e_.Edycja.PrzekrojNowychPretow, 1) : 0;
  e_.Edycja.ParametryLuku = p;
  SetModalResult(ui::mrOk);
}

TFormKonce::TFormKonce(Edytor& e) : Form("TFormKonce"), e_(e) {
  SetCaption("Końce prętów");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(200, 150);
  Wiersz(LabelOdl, EditOdl, "Odległość od końca", 8);
  EditOdl.SetHint("Odległość od końca pręta o innej sztywności");
  LabelZmiana.SetBounds(8, 36, 190, 16);
  LabelZmiana.SetCaption("Zmiana sztywności wokół osi");
  Wiersz(Labely, EditZmy, "y`", 56);
  Wiersz(Labelz, EditZmz, "z`", 80);
  for (ui::Edit* m : {&EditZmy, &EditZmz}) m->SetHint("Zmiana sztywności w stosunku do sztywności pręta");
  Przyciski(*this, ButtonOK, SpeedButtonAnuluj, 114);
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

}  // namespace qd6::edytor
