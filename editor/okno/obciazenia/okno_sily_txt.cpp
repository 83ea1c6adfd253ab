#include "editor/okno/obciazenia/okno_sily_txt.h"
#include "editor/obciazenia/ruchome.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/schematy.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/podpory/podpory_z_pliku.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

std::size_t Znaki(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string DoPrawej(const std::string& t, std::size_t szer) {
  const std::size_t n = Znaki(t);
  return n >= szer ? " " + t : std::string(szer - n, ' ') + t;
}

constexpr const char* kNaglowki[11] = {"Nr", "Schemat", "Wsp.X", "Wsp.Y", "Wsp.Z", "Siła X",
                                       "Siła Y", "Siła Z", "MX", "MY", "MZ"};
constexpr std::size_t kSzerokosci[11] = {5, 8, 10, 10, 10, 10, 10, 10, 10, 10, 10};

}  // namespace

TFormSilyTxt::TFormSilyTxt(Edytor& e, const std::vector<std::string>& linie, bool przemieszczenia)
    : Form("TFormSilyTxt"), e_(e), przemieszczenia_(przemieszczenia) {
  SetCaption(przemieszczenia ? "Plik ze wstępnymi przemieszczeniami" : "Plik z siłami skupionymi");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  TNaglowekZadania& h = e_.Naglowek();
  const std::uint8_t typ = h.TypModelu;
  const bool otwarty = e_.AktualnySchemat > 0;

  static constexpr const char* kPrzemieszczenia[3] = {"uX", "uY", "uZ"};
  for (int k = 0; k < 11; ++k)
    HeaderControl1.AddSection(przemieszczenia && k >= 5 && k < 8 ? kPrzemieszczenia[k - 5] : kNaglowki[k],
                              static_cast<int>(kSzerokosci[k]) * 8);
  HeaderControl1.UpdateLefts();
  ListBox.GetFont().Name = "Courier New";
  ListBox.GetFont().Size = 10;
  Label1.SetCaption("Siły z pliku");
  SpeedButtonUsun.SetCaption("Usuń siłę");
  SpeedButtonUsun.SetVisible(false);

  // 1. Reading: the task's columns first, then the forces of the file.
  std::vector<TSilaZTekstu> slupy;
  if (e_.Pliki().SLU.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().SLU, slupy));  // read only: a damaged file gives its whole records
  plik_ = ob::CzytajSilyZTekstu(e_, linie, std::move(slupy), h.Odchylka);
  opis_ = "Siły polowe";
  if (plik_.Opis.find("Stałe") != std::string::npos) opis_ = "Siły polowe stałe";
  if (plik_.Opis.find("Zmienne") != std::string::npos) opis_ = "Siły polowe zmienne";
  if (przemieszczenia) opis_ = "Przemieszczenia wstępne";
  EditOpis.SetText(opis_);
  // "Opis": the field forces labelled with their values on the sketch, as
  // the field-force menu's "Opis sił" does.
  CheckBoxOpis.SetCaption("Opis");
  CheckBoxOpis.SetChecked(e_.Rysunek.OpisSilPolowych);
  ZapamietajOdczytane();

  GroupBox1.SetCaption(" Format ");
  RadioButtonStaly.SetCaption("Stały");
  RadioButtonZmienny.SetCaption("Zmienny");
  EditWsp.SetHint("Liczba miejsc dziesiętnych dla współrzędnych");
  EditSil.SetHint("Liczba miejsc dziesiętnych dla sił");
  const std::int8_t miejsca = h.MiejscaListy;
  EditWsp.SetText(miejsca >= 0 ? std::to_string(miejsca) : "3");
  EditSil.SetText(miejsca >= 0 ? std::to_string(miejsca) : "0");
  (miejsca < 0 ? RadioButtonZmienny : RadioButtonStaly).SetChecked(true);
  RadioButtonStaly.OnClick = [this](ui::Component*) { WypiszSily(); };
  RadioButtonZmienny.OnClick = [this](ui::Component*) { WypiszSily(); };

  GroupBox2.SetCaption(" Dopasowanie ");
  RadioButtonSily.SetCaption("Sił do węzłów");
  RadioButtonSily.SetChecked(true);
  RadioButtonWezly.SetCaption("Węzłów do sił");
  LabelOdl.SetCaption("Sąsiedztwo nie większe od");
  EditOdl.SetText(FormatujPole(e_.Liczby, 0, 4, 4, h.Odchylka) + " m");

  GroupBox4.SetCaption(" Typ sił skupionych ");
  RadioButtonWez.SetCaption("Siły węzłowe");
  RadioButtonPol.SetCaption("Siły polowe");
  LabelMom1.SetCaption("Zastąp momenty");
  LabelMom2.SetCaption("parami sił o ramieniu");
  EditMom.SetText(FormatujPole(e_.Liczby, 0, 4, 4, 0.3) + " m");
  EditMom.SetReadOnly(true);
  UpDownMom.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditMom.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    EditMom.SetText(FormatujPole(e_.Liczby, 0, 4, 4, std::clamp(std::round(v * 10) / 10, 0.1, 1.0)) + " m");
  };
  SpeedButtonMom.SetCaption("Zastąp");
  PokazZastepowanie(false);
  RadioButtonWez.OnClick = [this](ui::Component*) { Rodzaj(2); };
  RadioButtonPol.OnClick = [this](ui::Component*) { Rodzaj(1); };
  SpeedButtonMom.OnClick = [this](ui::Component*) {
    ob::ZastapMomenty(plik_, TekstNaLiczbe(e_.Liczby, EditMom.Text()));
    ZapamietajOdczytane();
    PokazZastepowanie(false);
    WypiszSily();
  };

  GroupBoxZamiana.SetCaption(" Zamiana składowych sił ");
  SpeedButtonZx.SetCaption("Zamienić X na Z");
  SpeedButtonZy.SetCaption("Zamienić Y na Z");
  GroupBoxZamiana.SetVisible(false);
  auto zamien = [this](int z, int na) {
    for (ob::TSilaImportowana& f : plik_.Sily) {
      const double v = f.P[z];
      f.P[0] = f.P[1] = f.P[2] = 0;
      f.P[na] = v;
    }
    GroupBoxZamiana.SetVisible(false);
    WypiszSily();
  };
  SpeedButtonZx.OnClick = [this, zamien](ui::Component*) {
    if (e_.Naglowek().TypModelu == Tarcza) zamien(2, 0);
    else zamien(0, 2);
  };
  SpeedButtonZy.OnClick = [this, zamien](ui::Component*) {
    if (e_.Naglowek().TypModelu == Tarcza) zamien(2, 1);
    else zamien(1, 2);
  };

  LabelX.SetCaption("Ma być w: X=");
  LabelAl.SetCaption("Oś X obrócona wokół osi Z o:");
  EditAl.SetText("0°");
  SpeedButtonSpr.SetCaption("Sprowadź");
  SpeedButtonWroc.SetCaption("Wróć");
  SpeedButtonWroc.SetVisible(false);
  SpeedButtonPoziom.SetCaption("Lustro poziom");
  SpeedButtonPion.SetCaption("Lustro pion");
  SpeedButtonPoziom.SetVisible(typ == Plyta);
  SpeedButtonPion.SetVisible(typ == Plyta);
  SpeedButtonSpr.OnClick = [this](ui::Component*) {
    ob::SprowadzSily(plik_, TekstNaLiczbe(e_.Liczby, EditX.Text()), TekstNaLiczbe(e_.Liczby, EditY.Text()),
                     TekstNaLiczbe(e_.Liczby, EditZ.Text()), TekstNaLiczbe(e_.Liczby, EditAl.Text()), px_, py_);
    SpeedButtonWroc.SetVisible(true);
    WypiszSily();
  };
  SpeedButtonWroc.OnClick = [this](ui::Component*) {
    for (std::size_t i = 0; i < plik_.Sily.size() && i < odczytane_.size(); ++i) {
      plik_.Sily[i].x = odczytane_[i].x, plik_.Sily[i].y = odczytane_[i].y, plik_.Sily[i].z = odczytane_[i].z;
    }
    for (std::size_t i = 0; i < plik_.Slupy.size() && i < slupyOdczytane_.size(); ++i)
      plik_.Slupy[i].x = slupyOdczytane_[i].x, plik_.Slupy[i].y = slupyOdczytane_[i].y;
    SpeedButtonWroc.SetVisible(false);
    WypiszSily();
  };
  SpeedButtonPoziom.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Zmienić znak współrzędnej Y?", "Lustro poziome", "Tak", "Nie")) return;
    for (ob::TSilaImportowana& f : plik_.Sily) f.y = -f.y;
    WypiszSily();
  };
  SpeedButtonPion.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Zmienić znak współrzędnej X?", "Lustro pionowe", "Tak", "Nie")) return;
    for (ob::TSilaImportowana& f : plik_.Sily) f.x = -f.x;
    WypiszSily();
  };

  LabelSkala.SetCaption("Skala sił");
  EditSkala.SetText(e_.Liczby.KropkaDziesietna ? "1.0" : "1,0");
  EditWspZ.SetText("0,0 m");
  SpeedButton1.SetCaption("Wsp Z");
  SpeedButton1.OnClick = [this](ui::Component*) {
    const double z = TekstNaLiczbe(e_.Liczby, EditWspZ.Text());
    for (ob::TSilaImportowana& f : plik_.Sily) f.z = z;
    WypiszSily();
  };
  CheckBoxDodaj.SetCaption("Dodaj do");
  LabelDodaj.SetCaption("istniejących sił");
  SpeedButtonHelpDodaj.SetCaption("?");
  SpeedButtonHelpDodaj.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Siły skupione/Dodaj z pliku"); };

  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, "Siły skupione/Z pliku");
    ButtonOK.SetFocus();
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EnterKonczyPola(*this, ButtonOK);
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);

  ListBox.OnClick = [this](ui::Component*) {
    SpeedButtonUsun.SetVisible(ListBox.ItemIndex() >= 1 && ListBox.ItemIndex() <= static_cast<int>(wiersze_.size()));
  };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    const int w = ListBox.ItemIndex();
    if (w < 1 || w > static_cast<int>(wiersze_.size())) return;
    plik_.Sily[wiersze_[w - 1]].Numer = 0;
    SpeedButtonUsun.SetVisible(false);
    WypiszSily();
    Sumy("Sumy: ");
  };

  // 2. Nothing to import: only "Anuluj" is left.
  if (plik_.Sily.empty()) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBox1, &GroupBox2, &GroupBox4, &GroupBox5, &EditSkala, &UpDownSkala})
      c->SetEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &LabelLiczba, &LabelSumy, &ButtonOK}) c->SetVisible(false);
    ListBox.Items().Clear();
    ListBox.Items().Add(plik_.Opis);
    Opisz();
    KomunikatEdytora(e_, "UWAGA", "Brak sił w pliku", "", "OK");
    return;
  }

  // 3. Defaults: the kind, the swap offered where the components do not
  // suit the model, the reference point and where it is to go.
  rodzaj_ = plik_.Momenty ? 2 : 1;
  bool pz = false, pxy = false;
  for (const ob::TSilaImportowana& f : plik_.Sily) pz = pz || f.P[2] != 0, pxy = pxy || f.P[0] != 0 || f.P[1] != 0;
  if (rodzaj_ == 1 && typ == Tarcza && pz) {
    SpeedButtonZx.SetCaption("Zamienić Z na X");
    SpeedButtonZy.SetCaption("Zamienić Z na Y");
    GroupBoxZamiana.SetVisible(true);
  }
  if (rodzaj_ == 1 && typ == Plyta && pxy && !pz) GroupBoxZamiana.SetVisible(true);
  const ob::TSilaImportowana* P = &plik_.Sily.front();
  for (const ob::TSilaImportowana& f : plik_.Sily)
    if (f.x * f.x + f.y * f.y < P->x * P->x + P->y * P->y) P = &f;
  px_ = P->x, py_ = P->y, pz_ = P->z;
  LabelBiegun.SetCaption("Punkt X=" + FormatujWartosc(e_.Liczby, 0, 4, 4, px_) + "; Y=" +
                         FormatujWartosc(e_.Liczby, 0, 4, 4, py_) + "; Z=" + FormatujWartosc(e_.Liczby, 0, 4, 4, pz_));
  double cel[3];
  PunktDocelowy(e_, cel);
  EditX.SetText(FormatujPole(e_.Liczby, 0, 4, 4, cel[0]) + " m");
  EditY.SetText(FormatujPole(e_.Liczby, 0, 4, 4, cel[1]) + " m");
  EditZ.SetText(typ == Powloka ? FormatujPole(e_.Liczby, 0, 4, 4, cel[2]) + " m" : "0,0 m");
  if (typ == Tarcza || typ == Plyta) {
    EditZ.SetReadOnly(true);
    EditZ.SetColor(ui::clYellow);
    UpDownZ.SetVisible(false);
  }
  LabelLiczba.SetCaption("Sił w pliku: " + std::to_string(plik_.Sily.size()));
  const bool maSily = !e_.Obciazenia.SilySkupione.empty() || ob::MaSilyPolowe(e_);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxDodaj, &LabelDodaj, &SpeedButtonHelpDodaj})
    c->SetVisible(otwarty && maSily);
  if (!otwarty) {
    std::int32_t najmniejszy = 10000;
    for (const ob::TSilaImportowana& f : plik_.Sily) najmniejszy = std::min(najmniejszy, f.Schemat);
    przesuniecie_ = najmniejszy - h.LiczbaSchematow - 1;
    if (przesuniecie_ != 0) KomunikatEdytora(e_, "UWAGA", "Zmieniono numery schematów", "", "OK");
  }
  UstawPola();
  Opisz();
  if (przemieszczenia) {
    // Displacements go to the supported nodes as they stand: no kind to
    // choose, no scale, no nodes moved, nothing added to.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &GroupBox4, &GroupBoxZamiana, &LabelSkala, &EditSkala, &UpDownSkala, &CheckBoxDodaj, &LabelDodaj,
             &SpeedButtonHelpDodaj, &CheckBoxOpis, &RadioButtonWezly, &LabelSumy})
      c->SetVisible(false);
    rodzaj_ = 1;
    PokazZastepowanie(false);
    GroupBox2.SetVisible(true);
    WypiszSily();
    return;
  }
  if (otwarty) {
    (rodzaj_ == 2 ? RadioButtonWez : RadioButtonPol).SetChecked(true);
  } else {
    RadioButtonWez.SetVisible(false);
    RadioButtonPol.SetChecked(true);
  }
  Rodzaj(otwarty ? rodzaj_ : 1);
}

void TFormSilyTxt::ZapamietajOdczytane() {
  odczytane_ = plik_.Sily;
  slupyOdczytane_ = plik_.Slupy;
}

void TFormSilyTxt::UstawPola() {
  PoleMiejscDziesietnych(e_, EditWsp, UpDownWsp, LabelEnter, ButtonOK, [this] { WypiszSily(); });
  PoleMiejscDziesietnych(e_, EditSil, UpDownSil, LabelEnter, ButtonOK, [this] { WypiszSily(); });
  const auto z = [this](const char* jedn) {
    return [this, jedn](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + jedn; };
  };
  const auto enter = [this](std::function<std::string(double)> f) {
    return [f, this](ui::Edit& p) { p.SetText(f(TekstNaLiczbe(e_.Liczby, p.Text()))); };
  };
  PoleLiczbowe(e_, EditOdl, UpDownOdl, LabelEnter, ButtonOK, false, 0.01, [](double v) { return std::max(v, 0.01); },
               z(" m"), enter(z(" m")));
  for (ui::Edit* p : {&EditX, &EditY, &EditZ, &EditWspZ}) {
    ui::UpDown& u = p == &EditX ? UpDownX : p == &EditY ? UpDownY : p == &EditZ ? UpDownZ : UpDownWspZ;
    PoleLiczbowe(e_, *p, u, LabelEnter, ButtonOK, true, 1, [](double v) { return v; }, z(" m"), enter(z(" m")));
  }
  PoleLiczbowe(e_, EditAl, UpDownAl, LabelEnter, ButtonOK, true, 10, [](double v) { return v; }, z("°"), enter(z("°")));
  PoleLiczbowe(e_, EditSkala, UpDownSkala, LabelEnter, ButtonOK, true, 0.1, [](double v) { return v; }, z(""),
               enter(z("")));
}

// The file's list under its column header (the header's sections in the
// list's fixed-pitch characters, so the header keeps its pixels), the
// counts and sums; the format, the matching, the kind of forces and the
// swap of components; the move of the forces beside the scale, the Z and
// the adding; the description and the buttons. The labels the dialog
// writes later are measured with the longest they show.
void TFormSilyTxt::Opisz() {
  const std::string suma = "Sumy: X=-12345,6789; Y=-12345,6789; Z=-12345,6789 kN";
  ui::Describe(
      *this,
      {
          ui::Column{ui::Item(&HeaderControl1).Size(744, 18), ui::Item(&ListBox).Fill().Lines(12)}.Gap(0),
          ui::Row{&Label1, ui::Item(&LabelLiczba).Texts({"Sił w pliku: 99999"}), ui::Item(&LabelSumy).Texts({suma}),
                  ui::Stretch(), &SpeedButtonUsun},
          ui::Row{ui::Group(GroupBox1, ui::Grid(2, {&RadioButtonStaly, ui::Spin(EditWsp, UpDownWsp, 3), &RadioButtonZmienny,
                                                    ui::Spin(EditSil, UpDownSil, 3)})),
                  ui::Group(GroupBox2, {&RadioButtonSily, &RadioButtonWezly, ui::Row{&LabelOdl, ui::Spin(EditOdl, UpDownOdl, 8)}}),
                  ui::Group(GroupBox4, {&RadioButtonWez, &RadioButtonPol, ui::Column{&LabelMom1, &LabelMom2}.Gap(0),
                                        ui::Row{ui::Spin(EditMom, UpDownMom, 6), &SpeedButtonMom}}),
                  ui::Column{ui::Group(GroupBoxZamiana, {&SpeedButtonZx, &SpeedButtonZy}),
                             ui::Row{&LabelSkala, ui::Spin(EditSkala, UpDownSkala, 6)}}},
          ui::Row{ui::Group(GroupBox5,
                            {ui::Item(&LabelBiegun).Texts({"Punkt X=-12345,6789; Y=-12345,6789; Z=-12345,6789"}),
                             ui::Row{&LabelX, ui::Spin(EditX, UpDownX, 8), ui::Spin(EditY, UpDownY, 8), ui::Spin(EditZ, UpDownZ, 8)},
                             ui::Row{&LabelAl, ui::Spin(EditAl, UpDownAl, 6), ui::Stretch(), &SpeedButtonPoziom},
                             ui::Row{&SpeedButtonSpr, &SpeedButtonWroc, ui::Stretch(), &SpeedButtonPion}}),
                  ui::Column{ui::Row{ui::Spin(EditWspZ, UpDownWspZ, 7), &SpeedButton1},
                             ui::Row{ui::Column{&CheckBoxDodaj, &LabelDodaj}.Gap(0), &SpeedButtonHelpDodaj}}},
          ui::Row{ui::Chars(EditOpis, 36), &CheckBoxOpis, ui::Stretch(), &LabelEnter, &SpeedButtonHelp, &SpeedButtonAnuluj,
                  &ButtonOK},
      });
}

void TFormSilyTxt::Rodzaj(int r) {
  rodzaj_ = r;
  GroupBox2.SetVisible(r == 2);
  CheckBoxOpis.SetVisible(r == 1);
  const std::string t = EditOpis.Text();
  const bool momenty = r == 1 && e_.Naglowek().TypModelu == Plyta && plik_.Momenty;
  PokazZastepowanie(momenty);
  if (r == 2 && t.find("polowe") != std::string::npos) EditOpis.SetText("Siły węzłowe");
  if (r == 1 && t.find("węzłowe") != std::string::npos) EditOpis.SetText("Siły polowe");
  WypiszSily();
}

void TFormSilyTxt::PokazZastepowanie(bool pokaz) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMom1, &LabelMom2, &EditMom, &UpDownMom, &SpeedButtonMom})
    c->SetVisible(pokaz);
}

void TFormSilyTxt::Sumy(const std::string& przedrostek) {
  double s[3] = {0, 0, 0};
  for (const ob::TSilaImportowana& f : plik_.Sily)
    if (f.Numer != 0)
      for (int k = 0; k < 3; ++k) s[k] += f.P[k];
  LabelSumy.SetCaption(przedrostek + "X=" + FormatujWartosc(e_.Liczby, 0, 4, 4, s[0]) + "; Y=" +
                       FormatujWartosc(e_.Liczby, 0, 4, 4, s[1]) + "; Z=" + FormatujWartosc(e_.Liczby, 0, 4, 4, s[2]) +
                       " kN");
}

void TFormSilyTxt::WypiszSily() {
  const bool staly = RadioButtonStaly.Checked();
  const int mw = static_cast<int>(TekstNaLiczbe(e_.Liczby, EditWsp.Text()));
  const int ms = static_cast<int>(TekstNaLiczbe(e_.Liczby, EditSil.Text()));
  auto wsp = [&](double v) { return staly ? FormatujLiczbe(e_.Liczby, mw, v) : FormatujWartosc(e_.Liczby, 0, 4, 4, v); };
  auto sila = [&](double v) { return staly ? FormatujLiczbe(e_.Liczby, ms, v) : FormatujWartosc(e_.Liczby, 0, 4, 4, v); };
  const int kolumny = rodzaj_ == 2 ? 11 : 8;
  for (int k = 8; k < 11; ++k)
    if (static_cast<std::size_t>(k) < HeaderControl1.Sections.size())
      HeaderControl1.Sections[k].Text = rodzaj_ == 2 ? kNaglowki[k] : "";
  ListBox.Items().Clear();
  ListBox.Items().Add(plik_.Opis);
  wiersze_.clear();
  int nr = 0;
  for (std::size_t i = 0; i < plik_.Sily.size(); ++i) {
    const ob::TSilaImportowana& f = plik_.Sily[i];
    if (f.Numer == 0) continue;
    std::vector<std::string> w{std::to_string(++nr), std::to_string(f.Schemat - przesuniecie_), wsp(f.x), wsp(f.y), wsp(f.z),
                               sila(f.P[0]), sila(f.P[1]), sila(f.P[2])};
    for (int k = 0; k < 3; ++k) w.push_back(sila(f.M[k]));
    std::string t;
    for (int k = 0; k < kolumny; ++k) t += DoPrawej(w[k], kSzerokosci[k]);
    if (f.Slup != 0) {
      for (const TSilaZTekstu& c : plik_.Slupy) {
        if (c.Slup != f.Slup) continue;
        t += "   słup " + (c.b == 0 ? "fi= " + FormatujWartosc(e_.Liczby, 0, 4, 4, c.a)
                                    : FormatujWartosc(e_.Liczby, 0, 4, 4, c.a) + "x" + FormatujWartosc(e_.Liczby, 0, 4, 4, c.b)) +
             " m";
        break;
      }
    }
    ListBox.Items().Add(t);
    wiersze_.push_back(static_cast<int>(i));
  }
  Sumy("");
}

void TFormSilyTxt::ButtonOKClick() {
  TNaglowekZadania& h = e_.Naglowek();
  const double skala = TekstNaLiczbe(e_.Liczby, EditSkala.Text());
  if (skala == 0) {
    KomunikatEdytora(e_, "UWAGA", "Bez jaj!!", "", "OK");
    EditSkala.SetText(e_.Liczby.KropkaDziesietna ? "1.0" : "1,0");
    EditSkala.SetFocus();
    return;
  }
  TObciazeniaSchematu& o = e_.Obciazenia;
  const std::int32_t n = e_.AktualnySchemat;
  if (przemieszczenia_) {
    if (PrzemieszczeniaOK(TekstNaLiczbe(e_.Liczby, EditOdl.Text()))) SetModalResult(ui::mrOk);
    return;
  }
  if (n < 1 && rodzaj_ == 1) {
    if (NoweSchematy(skala)) SetModalResult(ui::mrOk);
    return;
  }
  o.SilyPolowePominiete.clear();
  if (!CheckBoxDodaj.Checked()) {
    // Removed forces keep their place, marked, until the case is stored.
    for (TSilaPola& s : o.SilyPolowe) s.Schemat = 0;
    for (TSilaSkupiona& s : o.SilySkupione) s.Wezel = 0;
    auto& op = e_.Opisy.OdczytyRysunku;
    op.erase(std::remove_if(op.begin(), op.end(),
                            [n](const TOdczytRysunku& r) { return r.Rodzaj == kOpisSilyPolowej && r.Klucz == n; }),
             op.end());
  }
  const double tol = TekstNaLiczbe(e_.Liczby, EditOdl.Text());
  h.Odchylka = static_cast<float>(tol);
  TSchematObciazen& s = e_.BiezacySchemat;
  if (rodzaj_ == 1) {
    const ob::WynikUmieszczenia w = ob::UmiescSilyPolowe(e_, plik_.Sily, skala, tol);
    if (w.Umieszczone == 0 && w.Poza == 0) {
      KomunikatEdytora(e_, "UWAGA", "W pliku nie ma sił", "", "OK");
      SetModalResult(ui::mrAbort);
      return;
    }
    if (w.Umieszczone == 0) {
      KomunikatEdytora(e_, "UWAGA", "Wszystkie siły są poza modelem", "Spróbuj wykonać Sprowadź", "OK");
      o.SilyPolowePominiete.clear();
      return;
    }
    if (w.Zsumowane > 0)
      KomunikatEdytora(e_, "Informacja", "Niektóre siły zostały zsumowane",
                       "Liczba takich sił: " + std::to_string(w.Zsumowane), "OK");
    PoSilachPolowych();
  } else {
    const ob::WynikUmieszczenia w = ob::UmiescSilySkupione(e_, plik_.Sily, tol, RadioButtonWezly.Checked());
    przesuniete_ = w.Przesuniete;
    NazwaSchematu("Siły węzłowe");
    s.SilySkupione = 1;
    if (w.Poza > 0 || w.Przesuniete > 0)
      KomunikatEdytora(e_, "UWAGA",
                       w.Przesuniete >= 1 ? "Liczba przesuniętych węzłów: " + std::to_string(w.Przesuniete)
                                          : "Schemat nr: " + std::to_string(n),
                       w.Poza >= 1 ? "Liczba sił poza modelem: " + std::to_string(w.Poza) : "", "OK");
  }
  UzupelnijSchemat();
  if (!plik_.Slupy.empty()) static_cast<void>(ZapisUdany(e_, e_.Pliki().SLU, e_.Pliki().SLU.ZapiszWszystkie(plik_.Slupy)));  // its message is shown
  ZapiszNaglowekZadania(e_);
  SetModalResult(ui::mrOk);
}

void TFormSilyTxt::NazwaSchematu(const std::string& domyslna) {
  TSchematObciazen& s = e_.BiezacySchemat;
  if (!s.Nazwa.Tekst().empty()) return;
  const std::string t = EditOpis.Text();
  s.Nazwa.Ustaw(t.empty() ? domyslna : t);
}

void TFormSilyTxt::UzupelnijSchemat() {
  TSchematObciazen& s = e_.BiezacySchemat;
  for (float& m : s.Mnoznik)
    if (m == 0) m = 1.0f;
  if (s.Atrybut == Wylaczony && e_.AktualnySchemat > e_.Naglowek().LiczbaSchematow) s.Atrybut = Staly;
  e_.SchematZmieniony = true;
  e_.Naglowek().ModelZmieniony = 1;
}

void TFormSilyTxt::PoSilachPolowych() {
  TSchematObciazen& s = e_.BiezacySchemat;
  const TObciazeniaSchematu& o = e_.Obciazenia;
  NazwaSchematu(opis_.empty() ? "Siły polowe" : opis_);
  s.SilyPolowe = 1;
  if (s.Nazwa.Tekst().find("zmienne") != std::string::npos) s.Atrybut = Zmienny;
  for (std::size_t i = 0; i < o.SilyPolowe.size(); ++i) {
    if (o.SilyPolowe[i].Schemat <= 0) continue;
    TOdczytRysunku r{};
    r.Rodzaj = kOpisSilyPolowej;
    r.Numer = static_cast<std::int32_t>(i + 1);
    r.Klucz = e_.AktualnySchemat;
    r.Wartosc1 = o.SilyPolowe[i].Punkt[0], r.Wartosc2 = o.SilyPolowe[i].Punkt[1];
    e_.Opisy.OdczytyRysunku.push_back(r);
  }
  e_.Rysunek.OpisSilPozaSiatka = true;
  e_.Rysunek.OpisSilPolowych = CheckBoxOpis.Checked();
}

bool TFormSilyTxt::NoweSchematy(double skala) {
  TNaglowekZadania& h = e_.Naglowek();
  const double tol = TekstNaLiczbe(e_.Liczby, EditOdl.Text());
  // The whole set tried first: nothing is made while none of it lies in
  // the model, and the dialog stays open for "Sprowadź".
  {
    const ob::WynikUmieszczenia w = ob::UmiescSilyPolowe(e_, plik_.Sily, skala, tol);
    e_.Obciazenia.Wyczysc();
    if (w.Umieszczone == 0 && w.Poza == 0) {
      KomunikatEdytora(e_, "UWAGA", "W pliku nie ma sił", "", "OK");
      SetModalResult(ui::mrAbort);
      return false;
    }
    if (w.Umieszczone == 0) {
      KomunikatEdytora(e_, "UWAGA", "Wszystkie siły są poza modelem", "Spróbuj wykonać Sprowadź", "OK");
      return false;
    }
  }
  h.Odchylka = static_cast<float>(tol);
  // Each case of the file, in ascending order, becomes the next new case
  // of the task holding its field forces; a case all of whose forces lie
  // outside the model makes none.
  std::vector<std::int32_t> numery;
  for (const ob::TSilaImportowana& f : plik_.Sily)
    if (f.Numer != 0) numery.push_back(f.Schemat);
  std::sort(numery.begin(), numery.end());
  numery.erase(std::unique(numery.begin(), numery.end()), numery.end());
  int zsumowane = 0;
  for (const std::int32_t nr : numery) {
    std::vector<ob::TSilaImportowana> sily;
    for (const ob::TSilaImportowana& f : plik_.Sily)
      if (f.Numer != 0 && f.Schemat == nr) sily.push_back(f);
    if (!ob::NowySchemat(e_, h.LiczbaSchematow + 1)) break;
    const ob::WynikUmieszczenia w = ob::UmiescSilyPolowe(e_, sily, skala, tol);
    zsumowane += w.Zsumowane;
    if (w.Umieszczone > 0) {
      PoSilachPolowych();
      UzupelnijSchemat();
    } else {
      e_.SchematZmieniony = false;
    }
    ZakonczObciazenia(e_);
  }
  if (zsumowane > 0)
    KomunikatEdytora(e_, "Informacja", "Niektóre siły zostały zsumowane", "Liczba takich sił: " + std::to_string(zsumowane),
                     "OK");
  if (!plik_.Slupy.empty()) static_cast<void>(ZapisUdany(e_, e_.Pliki().SLU, e_.Pliki().SLU.ZapiszWszystkie(plik_.Slupy)));  // its message is shown
  ZapiszNaglowekZadania(e_);
  return true;
}

bool TFormSilyTxt::PrzemieszczeniaOK(double tolerancja) {
  TNaglowekZadania& h = e_.Naglowek();
  const ob::WynikUmieszczenia w = ob::UmiescPrzemieszczenia(e_, plik_.Sily, tolerancja);
  if (w.Umieszczone == 0) {
    KomunikatEdytora(e_, "UWAGA", "Żaden węzeł podparty nie leży w miejscach z pliku", "Spróbuj wykonać Sprowadź", "OK");
    return false;
  }
  h.Odchylka = static_cast<float>(tolerancja);
  NazwaSchematu("Przemieszczenia wstępne");
  if (w.Poza > 0)
    KomunikatEdytora(e_, "UWAGA", "Schemat nr: " + std::to_string(e_.AktualnySchemat),
                     "Liczba przemieszczeń poza podporami: " + std::to_string(w.Poza), "OK");
  UzupelnijSchemat();
  ZapiszNaglowekZadania(e_);
  return true;
}

namespace {

// The dialog as a file of two forces opens it in a task with no case open.
const ui::FormRegistration kRejestracjaSilZPliku{"Tobrin6", "TFormSilyTxt", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormSilyTxt>(
        e, std::vector<std::string>{"Siły", "1 1 1.0 0.0 0.0 0 0 -10", "2 1 2.0 0.0 0.0 0 0 -20"}, false);
  });
}};

}  // namespace

}  // namespace qd6::edytor
