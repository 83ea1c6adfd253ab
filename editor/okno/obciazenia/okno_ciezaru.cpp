#include "editor/okno/obciazenia/okno_ciezaru.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/schematy.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

constexpr double kPiOknoCiezaru = 3.14159265358979323846;
const int kKroki[6] = {1, 5, 10, 15, 20, 30};

// The components and turns the model type has, and its vertical axis.
struct UkladTypu {
  bool skladowa[3];
  bool obrot[3];
  int pion;
};

UkladTypu Uklad(int typ, bool tarcza) {
  UkladTypu u{};
  switch (typ) {
    case 1:
    case 4: u = {{true, false, true}, {false, true, false}, 2}; break;
    case 3:
    case 8: u = {{true, true, false}, {false, false, true}, 1}; break;
    case 5:
    case 9: u = {{false, false, true}, {false, false, false}, 2}; break;
    case 7: u = {{false, true, false}, {false, false, false}, 1}; break;
    default: u = {{true, true, true}, {true, true, false}, 2}; break;
  }
  if (tarcza) u.skladowa[1] = false, u.obrot[0] = false;
  return u;
}

}  // namespace

TFormCW::TFormCW(Edytor& e, bool pelnyZakres) : Form("TFormCW"), e_(e) {
  SetBorderStyle(ui::bsDialog);
  ui::Label* litery[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  ui::Label* literyObr[3] = {&LabeldX, &LabeldY, &LabeldZ};
  ui::Edit* katy[3] = {&EditdX, &EditdY, &EditdZ};
  ui::UpDown* strzalkiObr[3] = {&UpDowndX, &UpDowndY, &UpDowndZ};
  const char* osie[3] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    litery[k]->SetCaption(osie[k]);
    pola[k]->SetHint(k == 0 ? "Wersor grawitacji o kierunku osi X" : "Wersor grawitacji o kierunku osi Y");
    literyObr[k]->SetCaption(osie[k]);
    katy[k]->SetText("0°");
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, true, -1, "", [this] {
      if (sejsmiczny_)
        for (ui::Edit* p : {&EditX, &EditY, &EditZ})
          p->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, TekstNaLiczbe(e_.Liczby, p->Text())) + " m/s^2");
      ButtonOK.SetFocus();
    });
    strzalki[k]->OnClick = [this, p = pola[k]](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(e_.Liczby, p->Text());
      if (!std::isfinite(v)) v = 0;
      v += (b == ui::btNext ? 1 : -1) * (sejsmiczny_ ? 1.0 : 0.1);
      if (std::fabs(v) < 1e-9) v = 0;
      p->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + (sejsmiczny_ ? " m/s^2" : ""));
    };
    UstawPoleLiczbowe(e_, *katy[k], LabelEnter, true, -1, "°", [this, k, p = katy[k]] {
      Obrot(k, TekstNaLiczbe(e_.Liczby, p->Text()));
      ButtonOK.SetFocus();
    });
    strzalkiObr[k]->OnClick = [this, k, p = katy[k]](ui::Component*, ui::UDBtnType b) {
      double a = TekstNaLiczbe(e_.Liczby, p->Text());
      if (!std::isfinite(a)) a = 0;
      a += (b == ui::btNext ? 1 : -1) * kKroki[e_.KrokObrotuCiezaru];
      Obrot(k, a);
    };
  }
  Label2.SetCaption("Obrót wokół osi");
  Label3.SetCaption("Krok");
  for (int k : kKroki) ComboBoxKrok.Items().Add(std::to_string(k) + "°");
  ComboBoxKrok.SetItemIndex(e_.KrokObrotuCiezaru);
  ComboBoxKrok.OnChange = [this](ui::Component*) {
    if (ComboBoxKrok.ItemIndex() >= 0) e_.KrokObrotuCiezaru = ComboBoxKrok.ItemIndex();
  };
  CheckBoxMS.SetCaption("Ciężar mas skupionych");
  CheckBoxMS.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxDyn.SetCaption("Obciążenia sejsmiczne");
  CheckBoxDyn.SetVisible(pelnyZakres);
  CheckBoxDyn.OnClick = [this](ui::Component*) {
    sejsmiczny_ = CheckBoxDyn.Checked();
    PokazSkladowe();
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez przyjęcia danych lub usunięcie obciążenia");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie obciążenia i zamknięcie okna");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The vector at the left, the turns of the vertical and their step at
  // the right, the boxes under them in the panel.
  std::vector<ui::Item> wektor{ui::Item(&Label1).Texts({"Przyspieszenia"}), ui::Empty()}, obroty{&Label2, ui::Empty()};
  for (int k = 0; k < 3; ++k) {
    wektor.insert(wektor.end(), {litery[k], ui::Spin(*pola[k], *strzalki[k], 10)});
    obroty.insert(obroty.end(), {literyObr[k], ui::Spin(*katy[k], *strzalkiObr[k], 7)});
  }
  obroty.insert(obroty.end(), {&Label3, ui::Chars(ComboBoxKrok, 4)});
  ui::Describe(*this, {ui::Group(PanelCW, {ui::Row{ui::Grid(2, wektor), ui::Grid(2, obroty)}, &CheckBoxMS, &CheckBoxDyn}),
                       ui::Buttons{&LabelEnter, ui::Stretch(), ui::Item(&SpeedButtonAnuluj).Texts({"Anuluj", "Usuń"}), &ButtonOK}});

  PokazSkladowe();
  const TSchematObciazen& s = e_.BiezacySchemat;
  const bool jest = s.Grawitacja[0] != 0 || s.Grawitacja[1] != 0 || s.Grawitacja[2] != 0;
  const bool masy = e_.Pliki().MAS.Istnieje();
  CheckBoxMS.SetVisible(masy);
  SpeedButtonAnuluj.SetCaption(jest ? "Usuń" : "Anuluj");
  if (jest) {
    for (int k = 0; k < 3; ++k) pola[k]->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, s.Grawitacja[k]));
    CheckBoxMS.SetChecked(s.CiezarMasSkupionych != 0);
  } else {
    CheckBoxMS.SetChecked(masy);
  }
  SetColor(KolorTlaOkien());
}

// The layout of the model type: its components and turns; the vector reset
// to the vertical -1.
void TFormCW::PokazSkladowe() {
  SetCaption(sejsmiczny_ ? "Obciążenia sejsmiczne" : "Ciężar własny");
  Label1.SetCaption(sejsmiczny_ ? "Przyspieszenia" : "Wersor grawitacji");
  const UkladTypu u = Uklad(e_.Naglowek().TypModelu, e_.Naglowek().TylkoTarcza != 0);
  ui::Label* litery[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  ui::Label* literyObr[3] = {&LabeldX, &LabeldY, &LabeldZ};
  ui::Edit* katy[3] = {&EditdX, &EditdY, &EditdZ};
  ui::UpDown* strzalkiObr[3] = {&UpDowndX, &UpDowndY, &UpDowndZ};
  bool obroty = false;
  for (int k = 0; k < 3; ++k) {
    litery[k]->SetVisible(u.skladowa[k]);
    pola[k]->SetVisible(u.skladowa[k]);
    strzalki[k]->SetVisible(u.skladowa[k]);
    pola[k]->SetText(k == u.pion ? (sejsmiczny_ ? "-1 m/s^2" : "-1") : (sejsmiczny_ ? "0 m/s^2" : "0"));
    const bool obrot = u.obrot[k] && !sejsmiczny_;
    literyObr[k]->SetVisible(obrot);
    katy[k]->SetVisible(obrot);
    strzalkiObr[k]->SetVisible(obrot);
    katy[k]->SetText("0°");
    obroty = obroty || obrot;
  }
  Label2.SetVisible(obroty);
  Label3.SetVisible(obroty);
  ComboBoxKrok.SetVisible(obroty);
}

// A turn of the vertical about one axis: the other turns go back to 0 and
// the vector follows.
void TFormCW::Obrot(int os, double stopnie) {
  if (!std::isfinite(stopnie)) stopnie = 0;
  ui::Edit* katy[3] = {&EditdX, &EditdY, &EditdZ};
  for (int k = 0; k < 3; ++k) katy[k]->SetText(k == os ? FormatujWartosc(e_.Liczby, 0, 4, 2, stopnie) + "°" : "0°");
  const double a = stopnie * kPiOknoCiezaru / 180, s = std::sin(a), c = std::cos(a);
  auto pisz = [this](ui::Edit& p, double v) { p.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, std::fabs(v) < 1e-12 ? 0 : v)); };
  if (os == 0) pisz(EditY, s), pisz(EditZ, -c);
  if (os == 1) pisz(EditX, -s), pisz(EditZ, -c);
  if (os == 2) pisz(EditX, s), pisz(EditY, -c);
}

void TFormCW::ButtonOKClick() {
  const char* nazwy[3] = {"X", "Y", "Z"};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  double v[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k)
    if (pola[k]->Visible() && !WartoscPola(e_, *pola[k], nazwy[k], v[k])) return;
  if (!sejsmiczny_ && std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) > 1.001)
    KomunikatEdytora(e_, "UWAGA", "Wersor grawitacji jest większy od 1,0", "", "OK");
  for (int k = 0; k < 3; ++k) Wektor[k] = static_cast<float>(v[k]);
  SetModalResult(ui::mrOk);
}

bool ZadajCiezarWlasnyOknem(TFormDane& okno, Edytor& e, bool pelnyZakres) {
  if (e.AktualnySchemat < 1) return false;
  okno.KoniecTrybuEdycji(false, false);
  int wynik = ui::mrCancel;
  std::array<float, 3> g{};
  bool sejsmiczny = false, masy = false;
  {
    TFormCW d(e, pelnyZakres);
    wynik = okno.PokazDialog(d);
    g = d.Wektor;
    sejsmiczny = d.CheckBoxDyn.Checked();
    masy = d.CheckBoxMS.Visible() && d.CheckBoxMS.Checked();
  }
  okno.KoniecTrybuEdycji(true, false);
  if (wynik != ui::mrOk && wynik != ui::mrAbort) return false;
  ZapamietajObciazenia(e);
  if (wynik == ui::mrOk) {
    obciazenia::ZadajCiezarWlasny(e, g, sejsmiczny, masy);
  } else {
    obciazenia::ZadajCiezarWlasny(e, {0, 0, 0}, false, false);
  }
  obciazenia::ZapiszSchemat(e);
  // A plate's self weight against its first element's side.
  if (wynik == ui::mrOk && e.Naglowek().TypModelu == TypModeluZadania::Plyta && g[2] != 0) {
    for (const TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      const TWezel& a = e.WspolrzedneWezlow[el.Wezly[0] - 1];
      const TWezel& b = e.WspolrzedneWezlow[el.Wezly[1] - 1];
      const TWezel& c = e.WspolrzedneWezlow[el.Wezly[2] - 1];
      const double w = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if ((g[2] < 0 && w < 0) || (g[2] > 0 && w > 0))
        KomunikatEdytora(e, "UWAGA", "Ciężar własny niezgodny z grawitacją", "", "OK");
      break;
    }
  }
  okno.UstawTytul();
  okno.Przerysuj();
  return true;
}

namespace {

// A space frame with the full range of options: the turns and the seismic
// box shown.
const ui::FormRegistration kRejestracjaCiezaru{"Tobrin6", "TFormCW", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormCW>(e, true);
  });
}};

}  // namespace

}  // namespace qd6::edytor
