// The carriageway slab's dialog "Jezdnia" and its command.
#include "editor/okno/siatka/drogowy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "editor/siatka/jezdnia.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

double LiczbaDrogowy(const Edytor& e, const std::string& t) {
  const double v = TekstNaLiczbe(e.Liczby, t);
  return std::isfinite(v) ? v : 0;
}
double LiczbaDrogowy(const Edytor& e, const ui::Edit& p) { return LiczbaDrogowy(e, p.Text()); }
std::string MetryDrogowy(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 2, v) + " m"; }
std::string Stopnie(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 2, v) + "°"; }

// A number field: filtered keys, Enter runs `enter`.
void Pole(ui::Edit& p, bool calkowite, std::function<void()> enter) {
  p.OnKeyPress = [calkowite, enter = std::move(enter)](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter();
      return;
    }
    FiltrujZnakLiczby(calkowite, false, k);
  };
}

// Arrows stepping a field by `krok`, held between the limits, written with
// the unit.
void Strzalki(const Edytor& e, ui::UpDown& u, ui::Edit& p, double krok, double min, double max, bool katy,
              std::function<void()> potem = {}) {
  u.OnClick = [&p, krok, min, max, katy, potem = std::move(potem), &e](ui::Component*, ui::UDBtnType b) {
    const double v = std::clamp(LiczbaDrogowy(e, p) + (b == ui::btNext ? krok : -krok), min, max);
    p.SetText(katy ? Stopnie(e, v) : MetryDrogowy(e, v));
    if (potem) potem();
  };
}

}  // namespace

TFormDrogowy::TFormDrogowy(Edytor& e) : Form("TFormDrogowy"), e_(e) {
  SetCaption("Jezdnia");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxOdcinek.SetCaption(" Odcinek ");
  const char* rodzaje[4] = {"Prosty", "Prosty-->Łuk", "Łuk-->Prosty", "Łukowy"};
  ui::RadioButton* r[4] = {&RadioButtonProsty, &RadioButtonProstyLuk, &RadioButtonLukProsty, &RadioButtonLuk};
  for (int i = 0; i < 4; ++i) {
    r[i]->SetCaption(rodzaje[i]);
    r[i]->OnClick = [this](ui::Component*) { Rodzaj(); };
  }
  RadioButtonProsty.SetChecked(true);
  GroupBoxOs.SetCaption(" Dane dla osi jezdni ");
  struct Wiersz {
    ui::Label* l;
    const char* napis;
    ui::Edit* p;
    ui::UpDown* u;
  };
  const Wiersz os[4] = {{&LabelDlugosc, "Długość odc.", &EditDlugosc, &UpDownDlugosc},
                        {&LabelPodzialOsi, "Podział osiowy", &EditPodzialOsi, &UpDownPodzialOsi},
                        {&LabelPromien, "Promień łuku", &EditPromien, &UpDownPromien},
                        {&LabelKatPromienia1, "Kąt pierwszego", &EditKatPromienia, &UpDownKatPromienia}};
  for (int i = 0; i < 4; ++i) {
    os[i].l->SetCaption(os[i].napis);
  }
  LabelKatPromienia2.SetCaption("promienia");
  EditDlugosc.SetText("20 m");
  EditPodzialOsi.SetText("0,5 m");
  EditPromien.SetText("100 m");
  EditKatPromienia.SetText("90°");
  GroupBoxSzerokosc.SetCaption("Szerokość ");
  LabelSzerokosc.SetCaption("jezdni");
  EditSzerokosc.SetText("10 m");
  LabelPodzial.SetCaption("Podział");
  EditPodzial.SetText("20");
  GroupBoxKaty.SetCaption(" Kąty ");
  LabelWejscie.SetCaption("wejścia");
  LabelZejscie.SetCaption("zejścia");
  EditWejscie.SetText("90°");
  EditZejscie.SetText("90°");
  LabelMaterial.SetCaption("Materiał");
  ComboBoxMaterial.Style = ui::csDropDownList;
  LabelGrubosc.SetCaption("Grubość");
  LabelGrubosci.SetCaption("Grubości");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");

  auto ok = [this] { ButtonOK.SetFocus(); };
  auto metry = [this](ui::Edit& p) {
    return [this, &p] {
      p.SetText(MetryDrogowy(e_, LiczbaDrogowy(e_, p)));
      ButtonOK.SetFocus();
    };
  };
  auto stopnie = [this](ui::Edit& p) {
    return [this, &p] {
      p.SetText(Stopnie(e_, LiczbaDrogowy(e_, p)));
      ButtonOK.SetFocus();
    };
  };
  Pole(EditDlugosc, false, metry(EditDlugosc));
  Pole(EditPodzialOsi, false, metry(EditPodzialOsi));
  Pole(EditPromien, false, metry(EditPromien));
  Pole(EditKatPromienia, false, stopnie(EditKatPromienia));
  Pole(EditSzerokosc, false, metry(EditSzerokosc));
  Pole(EditPodzial, true, ok);
  // The entry angle is copied into the exit angle.
  Pole(EditWejscie, false, [this] {
    EditWejscie.SetText(Stopnie(e_, LiczbaDrogowy(e_, EditWejscie)));
    EditZejscie.SetText(EditWejscie.Text());
    ButtonOK.SetFocus();
  });
  Pole(EditZejscie, false, stopnie(EditZejscie));
  Strzalki(e_, UpDownDlugosc, EditDlugosc, 1, 1, 1e9, false);
  Strzalki(e_, UpDownPodzialOsi, EditPodzialOsi, 0.1, 0.1, 1e9, false);
  Strzalki(e_, UpDownPromien, EditPromien, 1, 10, 1e9, false);
  Strzalki(e_, UpDownKatPromienia, EditKatPromienia, 1, 1, 1e9, true);
  Strzalki(e_, UpDownSzerokosc, EditSzerokosc, 1, 3, 1e9, false);
  UpDownPodzial.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int n = static_cast<int>(LiczbaDrogowy(e_, EditPodzial)) + (b == ui::btNext ? 1 : -1);
    EditPodzial.SetText(std::to_string(std::max(2, n)));
  };
  Strzalki(e_, UpDownWejscie, EditWejscie, 1, 45, 135, true, [this] { EditZejscie.SetText(EditWejscie.Text()); });
  Strzalki(e_, UpDownZejscie, EditZejscie, 1, 45, 135, true);
  MemoGrubosci.OnKeyPress = [](ui::Component*, ui::KeyChar& k) {
    if (k == '\r' || k == '\b') return;
    FiltrujZnakLiczby(false, false, k);
  };
  MemoGrubosci.OnChange = [this](ui::Component*) { ListaGrubosci(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Siatka drogowa");
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // The kind of segment beside the axis data; the width and the end angles
  // under them; the material and thickness at the left of the thickness
  // list; the buttons at the foot.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 12); };
  const auto wiersze = [&pole](ui::Label& l1, ui::Edit& p1, ui::UpDown& u1, ui::Label& l2, ui::Edit& p2, ui::UpDown& u2) {
    return ui::Grid(2, {&l1, pole(p1, u1), &l2, pole(p2, u2)});
  };
  ui::Describe(
      *this,
      {ui::Row{ui::Group(GroupBoxOdcinek, {&RadioButtonProsty, &RadioButtonProstyLuk, &RadioButtonLukProsty, &RadioButtonLuk}),
               ui::Item(ui::Group(GroupBoxOs, ui::Grid(2, {ui::Item(&LabelDlugosc).Texts({"Długość łuku"}),
                                                           pole(EditDlugosc, UpDownDlugosc), &LabelPodzialOsi,
                                                           pole(EditPodzialOsi, UpDownPodzialOsi), &LabelPromien,
                                                           pole(EditPromien, UpDownPromien),
                                                           ui::Column{&LabelKatPromienia1, &LabelKatPromienia2}.Gap(0),
                                                           pole(EditKatPromienia, UpDownKatPromienia)})))
                   .Fill()},
       ui::Row{ui::Item(ui::Group(GroupBoxSzerokosc, wiersze(LabelSzerokosc, EditSzerokosc, UpDownSzerokosc, LabelPodzial,
                                                             EditPodzial, UpDownPodzial)))
                   .Fill(),
               ui::Item(ui::Group(GroupBoxKaty, wiersze(LabelWejscie, EditWejscie, UpDownWejscie, LabelZejscie,
                                                        EditZejscie, UpDownZejscie)))
                   .Fill()},
       ui::Row{ui::Column{&LabelMaterial, ui::Chars(ComboBoxMaterial, 24), &LabelGrubosc, ui::Chars(ComboBoxGrubosc, 24)},
               ui::Column{&LabelGrubosci, ui::Item(&MemoGrubosci).Chars(22).Lines(6)}},
       ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});
  Aktywacja();
  Rodzaj();
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (!std::exchange(raz, true)) Sufler(e_, "Siatka drogowa");
    ButtonOK.SetFocus();
  };
}

void TFormDrogowy::Rodzaj() {
  const bool prosty = RadioButtonProsty.Checked();
  const bool przejscie = RadioButtonProstyLuk.Checked() || RadioButtonLukProsty.Checked();
  const bool katPromienia = RadioButtonLuk.Checked() || RadioButtonLukProsty.Checked();
  LabelDlugosc.SetCaption(prosty ? "Długość odc." : "Długość łuku");
  EditPromien.SetHint(przejscie ? "Promień łuku na końcu odcinka" : "");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPromien, &EditPromien, &UpDownPromien})
    c->SetVisible(!prosty);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelKatPromienia1, &LabelKatPromienia2, &EditKatPromienia,
                                                           &UpDownKatPromienia})
    c->SetVisible(katPromienia);
  ButtonOK.SetFocus();
}

void TFormDrogowy::ListaGrubosci() {
  const bool lista = !MemoGrubosci.Text().empty();
  LabelGrubosc.SetEnabled(!lista);
  ComboBoxGrubosc.SetEnabled(!lista);
}

void TFormDrogowy::Aktywacja() {
  // Concrete shows its class alone.
  std::vector<TMaterial> m;
  if (e_.Pliki().MAT.Istnieje() && CzytajPlik<&PlikiZadania::MAT>(e_.Pliki(), m)) {
    for (const TMaterial& r : m) {
      std::string n = r.Nazwa.Tekst();
      if (n.find("Beton") != std::string::npos && n.size() > 6) n = n.substr(6);
      ComboBoxMaterial.Items().Add(n);
    }
    ComboBoxMaterial.SetItemIndex(ComboBoxMaterial.Items().Count() > 0 ? 0 : -1);
  } else {
    LabelMaterial.SetVisible(false);
    ComboBoxMaterial.SetVisible(false);
  }
  std::vector<TGrubosc> g;
  if (e_.Pliki().GRU.Istnieje() && CzytajPlik<&PlikiZadania::GRU>(e_.Pliki(), g)) {
    for (const TGrubosc& r : g) ComboBoxGrubosc.Items().Add(MetryDrogowy(e_, r.h));
    ComboBoxGrubosc.SetItemIndex(ComboBoxGrubosc.Items().Count() > 0 ? 0 : -1);
  } else {
    LabelGrubosc.SetVisible(false);
    ComboBoxGrubosc.SetVisible(false);
  }
  const TParametryJezdni& p = e_.Obszary.Jezdnia;
  if (p.KatWejscia == 0) return;
  (p.OdcinekLukowy ? RadioButtonLuk
   : p.OdcinekProstyLuk ? RadioButtonProstyLuk
   : p.OdcinekLukProsty ? RadioButtonLukProsty
                        : RadioButtonProsty)
      .SetChecked(true);
  EditSzerokosc.SetText(MetryDrogowy(e_, p.Szerokosc));
  EditPodzial.SetText(std::to_string(p.Podzial));
  EditDlugosc.SetText(MetryDrogowy(e_, p.Dlugosc));
  EditPodzialOsi.SetText(MetryDrogowy(e_, p.PodzialOsi));
  if (p.Promien > 0) EditPromien.SetText(MetryDrogowy(e_, p.Promien));
  EditWejscie.SetText(Stopnie(e_, p.KatWejscia));
  EditZejscie.SetText(Stopnie(e_, p.KatZejscia));
  if (p.KatPromienia != 0) EditKatPromienia.SetText(Stopnie(e_, p.KatPromienia));
  if (p.Material - 1 < ComboBoxMaterial.Items().Count()) ComboBoxMaterial.SetItemIndex(p.Material - 1);
  if (p.PierwszaGrubosc == p.OstatniaGrubosc) {
    if (p.PierwszaGrubosc - 1 < ComboBoxGrubosc.Items().Count()) ComboBoxGrubosc.SetItemIndex(p.PierwszaGrubosc - 1);
    return;
  }
  std::string linie;
  for (std::int32_t i = p.PierwszaGrubosc; i <= p.OstatniaGrubosc; ++i)
    if (i >= 1 && i <= static_cast<std::int32_t>(g.size()))
      linie += (linie.empty() ? "" : "\r\n") + FormatujWartosc(e_.Liczby, 0, 4, 4, g[i - 1].h);
  MemoGrubosci.SetText(linie);
  ListaGrubosci();
}

void TFormDrogowy::OK() {
  auto blad = [this](ui::WinControl& pole, const char* a, const char* b = "") {
    KomunikatEdytora(e_, "BŁĄD", a, b);
    pole.SetFocus();
  };
  const double W = LiczbaDrogowy(e_, EditSzerokosc), L = LiczbaDrogowy(e_, EditDlugosc), krok = LiczbaDrogowy(e_, EditPodzialOsi);
  const double R = LiczbaDrogowy(e_, EditPromien), beta = LiczbaDrogowy(e_, EditKatPromienia);
  const double we = LiczbaDrogowy(e_, EditWejscie), ze = LiczbaDrogowy(e_, EditZejscie);
  const int d = static_cast<int>(LiczbaDrogowy(e_, EditPodzial));
  const bool prosty = RadioButtonProsty.Checked();
  if (W == 0) return blad(EditSzerokosc, "Szerokość zerowa");
  if (d <= 1) return blad(EditPodzial, "Podział za mały");
  if (krok == 0) return blad(EditPodzialOsi, "Podział po osi zerowy");
  if (!prosty && R == 0) return blad(EditPromien, "Promień zerowy");
  if (RadioButtonLuk.Checked() && beta == 0) return blad(EditKatPromienia, "Kąt zerowy");
  if (we < 30 || we > 150) return blad(EditWejscie, "Za ostre wejście", "30°>kąt>150°");
  if (ze < 30 || ze > 150) return blad(EditZejscie, "Za ostre zejście", "30°>kąt>150°");
  const bool lista = !ComboBoxGrubosc.Visible() || !ComboBoxGrubosc.Enabled();
  std::vector<double> grubosci;
  if (lista) {
    for (int i = 0; i < MemoGrubosci.Lines().Count(); ++i)
      if (!MemoGrubosci.Lines()[i].empty()) grubosci.push_back(LiczbaDrogowy(e_, MemoGrubosci.Lines()[i]));
    if (static_cast<int>(grubosci.size()) < d) return blad(MemoGrubosci, "Za mało grubości");
    if (static_cast<int>(grubosci.size()) > d) return blad(MemoGrubosci, "Za dużo grubości");
    for (double h : grubosci)
      if (!(h > 0)) return blad(MemoGrubosci, "Zła lista grubości");
  }
  std::int32_t material = 1, grubosc = 1;
  if (!lista) {
    if (!NumeryMaterialuIGrubosci(e_, ComboBoxMaterial, ComboBoxGrubosc, material, grubosc)) return;
  } else {
    material = std::max(ComboBoxMaterial.ItemIndex() + 1, 1);
  }
  TParametryJezdni& p = e_.Obszary.Jezdnia;
  p = TParametryJezdni{};
  p.OdcinekProsty = prosty;
  p.OdcinekLukowy = RadioButtonLuk.Checked();
  p.OdcinekProstyLuk = RadioButtonProstyLuk.Checked();
  p.OdcinekLukProsty = RadioButtonLukProsty.Checked();
  p.Podzial = d;
  p.Szerokosc = W;
  p.Dlugosc = L;
  p.PodzialOsi = krok;
  if (!prosty) p.Promien = R;
  if (EditKatPromienia.Visible()) p.KatPromienia = beta;
  p.KatWejscia = we;
  p.KatZejscia = ze;
  p.Material = material;
  p.PierwszaGrubosc = p.OstatniaGrubosc = grubosc;
  if (lista) {
    // Every line a new group, in order.
    std::vector<TGrubosc> g;
    if (e_.Pliki().GRU.Istnieje() && !CzytajPlik<&PlikiZadania::GRU>(e_.Pliki(), g)) return;
    p.PierwszaGrubosc = static_cast<std::int32_t>(g.size()) + 1;
    for (double h : grubosci) {
      TGrubosc r{};
      r.h = h;
      g.push_back(r);
    }
    if (!ZapisUdany(e_, e_.Pliki().GRU, e_.Pliki().GRU.ZapiszWszystkie(g))) return;
    p.OstatniaGrubosc = static_cast<std::int32_t>(g.size());
    e_.LiczbaGrubosci = p.OstatniaGrubosc;
  }
  ZapiszNaglowekZadania(e_);
  SetModalResult(ui::mrOk);
}

bool NowaJezdnia(Edytor& e, TFormDane& okno) {
  okno.KoniecTrybuEdycji(false, false);
  TFormDrogowy d(e);
  if (d.ShowModal() != ui::mrOk) {
    okno.KoniecTrybuEdycji(true, true);
    return false;
  }
  TParametryJezdni& p = e.Obszary.Jezdnia;
  auto koniec = [&okno, &e] {
    OdswiezSzkic(e);
    okno.PokazPrzyciskiGlowne(true);
    okno.Przerysuj();
  };
  if (p.OdcinekProsty && e.LiczbaPlaskich() == 0) {
    // The first segment of an empty model: along +X from the origin.
    GenerujJezdnie(e, p, {{0, 0, 0}, {1, 0, 0}});
    koniec();
    return true;
  }
  const bool prosty = p.OdcinekProsty;
  okno.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prosty ? "Wybierz dwa punkty" : "Wybierz trzy punkty",
      [&okno, &e, prosty, koniec] {
        std::vector<TPunkt3> punkty;
        for (const TPunktWyboru& q : e.Edycja.PunktyWyboru) punkty.push_back({q.x, q.y, q.z});
        if (punkty.size() < (prosty ? 2u : 3u)) return;
        e.ZbiorWyboru.clear();
        GenerujJezdnie(e, e.Obszary.Jezdnia, punkty);
        okno.SpeedButtonZakoncz.Click();
        koniec();
      },
      false, prosty);
  if (!prosty) {
    UstawNarzedzieWyboru(e, NarzedzieWyboru::Luk);
    okno.EdycjaGeometrii->LukWybor.SetChecked(true);
    okno.EdycjaGeometrii->OdcinekWybor.SetChecked(false);
    okno.EdycjaGeometrii->OknoWybor.SetChecked(false);
  }
  return true;
}

JezdniaOkna::JezdniaOkna(Edytor& e, TFormDane& okno)
    : DodajDrogowy(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajDrogowy", "Drogowy.."), e_(e), okno_(okno) {
  ui::PopupMenu& menu = okno.EdycjaGeometrii->PopupMenuPlyty;
  popupPoprzedni_ = menu.OnPopup;
  menu.OnPopup = [this](ui::Component* c) {
    if (popupPoprzedni_) popupPoprzedni_(c);
    // A 3-D object still worked as a plane wall offers no generator.
    DodajDrogowy.SetVisible(okno_.SpeedButtonMenu.Down() && e_.TypModelu() == TypModeluZadania::Powloka &&
                            e_.zadanie.Naglowek.TylkoTarcza == 0);
  };
  DodajDrogowy.OnClick = [this](ui::Component*) { NowaJezdnia(e_, okno_); };
}

namespace {

// An arc segment, whose radius and first radius direction show.
const ui::FormRegistration kRejestracjaJezdni{"Tobrin6", "TFormDrogowy", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormDrogowy>(e);
    f->RadioButtonLuk.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
