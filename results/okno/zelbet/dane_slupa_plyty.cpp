#include "results/okno/zelbet/dane_slupa_plyty.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_belki.h"
#include "results/projekt_miejsca.h"
#include "results/slup_plyty.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormDaneZelbS_EN::TFormDaneZelbS_EN(Wyniki& w, TZbrojenieBelki& r, std::int32_t numer, bool nowe)
    : TFormDaneMiejscaPlyty(w, r, numer, "TFormDaneZelbS_EN", "Słup w płycie"), nowe_(nowe) {
  LabelPrz.SetCaption("Przekrój:");
  LabelBeta.SetCaption("β");
  for (ui::Edit* e : {&EditPrz, &EditM, &Edit2, &EditMx, &EditMy, &EditTx, &EditTy}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clYellow);
  }
  Edit2.SetText("1");
  CheckBoxSym.SetCaption("Symetrycznie");
  GroupBoxSily.SetCaption(" Siły ");
  LabelN.SetCaption("N");
  CheckBoxWlasna.SetCaption("Własna siła N");
  LabelMx.SetCaption("MX");
  LabelMy.SetCaption("MY");
  LabelTx.SetCaption("TX");
  LabelTy.SetCaption("TY");
  LabelMim.SetVisible(false);
  LabelMoje1.SetCaption("Minimalna");
  LabelMoje2.SetCaption("liczba wkładek");
  LabelMoje3.SetCaption("Wg EN 1992-1-1:2004");
  LabelMoje4.SetCaption("+ AC:2008 może być 4");
  for (ui::Label* l : {&LabelMoje1, &LabelMoje2, &LabelMoje3, &LabelMoje4}) l->SetVisible(false);
  EditMoje.SetVisible(false);
  UpDownMoje.SetVisible(false);
  SpeedButtonPrz.SetCaption("Przekrój");
  SpeedButtonObc.SetCaption("Lista obciążeń");
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.SetHint("obciążenie dla SGN");
  SpeedButtonWybor.SetCaption("Wybór");
  SpeedButtonWybor.SetVisible(false);

  OnActivate = [this](ui::Component*) { FormActivate(); };
  CheckBoxSym.OnClick = [this](ui::Component*) { SymClick(); };
  CheckBoxWlasna.OnClick = [this](ui::Component*) { WlasnaClick(); };
  // The own force: Enter rounds it to whole kN, the arrows step 100 kN
  // with 10 kN the least.
  PoleEnter(EditN, false, true, [this] {
    EditN.SetText(FormatujLiczbe(w_.Liczby, 0, Round(TekstNaLiczbe(w_.Liczby, EditN.Text()))) + " kN");
    if (ZMimosrodu()) MomentyZMimosrodu();
  });
  UpDownN.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double n = std::max(std::round(TekstNaLiczbe(w_.Liczby, EditN.Text())) + (b == ui::btNext ? 100 : -100), 10.0);
    EditN.SetText(FormatujLiczbe(w_.Liczby, 0, n) + " kN");
    if (ZMimosrodu()) MomentyZMimosrodu();
  };
  // The least bars of a round column: even, from 4 up.
  PoleEnter(EditMoje, true, false, [this] {
    int n = std::max(Liczba(EditMoje), 4);
    if (n % 2 != 0) ++n;
    EditMoje.SetText(std::to_string(n));
  });
  UpDownMoje.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditMoje.SetText(std::to_string(std::max(Liczba(EditMoje) + (b == ui::btNext ? 2 : -2), 4)));
  };
  SpeedButtonPrz.OnClick = [this](ui::Component*) {
    SpeedButtonWybor.SetVisible(false);
    if (!Przekroj || !Przekroj()) return;
    const double b = r_.B / 100, h = r_.H / 100;
    EditPrz.SetText(r_.Ksztalt != 0 ? G(b) + " x " + G(h) + " m" : "Fi: " + G(b) + " m");
    CheckBoxWlasna.SetChecked(false);
    if (ZMimosrodu()) MomentyZMimosrodu();
  };
  SpeedButtonObc.OnClick = [this](ui::Component*) {
    if (ListaObciazen) ListaObciazen();
  };
  SpeedButtonFi.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Żelbet/Średnice zbrojenia w słupie");
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) {
    PrzywrocFormat();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonWybor.OnClick = [this](ui::Component*) {
    PrzywrocFormat();
    WyborInnego = true;
    SetModalResult(ui::mrOk);
  };
  // While symmetric the other face follows the main bars.
  auto nadrzedna = ComboBoxFiD.OnChange;
  ComboBoxFiD.OnChange = [this, nadrzedna](ui::Component* c) {
    nadrzedna(c);
    if (aktywacja_ || !CheckBoxSym.Checked()) return;
    ComboBoxFiG.SetItemIndex(ComboBoxFiD.ItemIndex());
    r_.SrednicaGorna = r_.SrednicaDolna;
  };
  auto gorna = ComboBoxFiG.OnChange;
  ComboBoxFiG.OnChange = [this, gorna](ui::Component* c) {
    gorna(c);
    if (aktywacja_ || !CheckBoxSym.Checked()) return;
    ComboBoxFiD.SetItemIndex(ComboBoxFiG.ItemIndex());
    r_.SrednicaDolna = r_.SrednicaGorna;
  };
  auto otulinaD = EditOtD.OnChange;
  EditOtD.OnChange = [this, otulinaD](ui::Component* c) {
    otulinaD(c);
    if (CheckBoxSym.Checked()) EditOtG.SetText(EditOtD.Text());
  };

  // The section and β under the header; the least number of bars of a
  // round column beside the fire box; the design forces and their buttons
  // at the bottom.
  Dodatki d;
  d.Naglowek = {ui::Row{&LabelPrz, ui::Chars(EditPrz, 18), &LabelBeta, ui::Chars(EditM, 6), &CheckBoxSym, &SpeedButtonPrz}};
  d.Strzemiona = {ui::Chars(Edit2, 3), ui::Empty()};
  d.PodGrupami = {ui::Row{ui::Column{&LabelMoje1, &LabelMoje2, &LabelMoje3, &LabelMoje4}.Gap(0),
                          ui::Spin(EditMoje, UpDownMoje, 3)}};
  d.Dol = {ui::Group(GroupBoxSily,
                     ui::Row{ui::Column{ui::Row{&LabelN, ui::Spin(EditN, UpDownN, 12)}, &CheckBoxWlasna},
                             ui::Column{ui::Row{ui::Item(&LabelMx).Texts({"M"}), ui::Chars(EditMx, 10), &LabelMy,
                                                ui::Chars(EditMy, 10), &LabelTx, ui::Chars(EditTx, 10),
                                                ui::Item(&LabelTy).Texts({"T"}), ui::Chars(EditTy, 10)},
                                        ui::Item(&LabelMim).Texts({"e: 12,345 m"})}}),
           ui::Row{&SpeedButtonObc, &SpeedButtonZmien, &SpeedButtonWybor}};
  d.Dlugosc = "H = 12,345/12,345 m;(X=-123,456;Y=-123,456 m)";
  Opisz(d);
}

TFormDaneZelbS_EN::~TFormDaneZelbS_EN() { PrzywrocFormat(); }

void TFormDaneZelbS_EN::PrzywrocFormat() {
  if (formatZapisany_) w_.Liczby.MiejscaDziesietneRysunku = miejsca_;
  formatZapisany_ = false;
}

std::string TFormDaneZelbS_EN::G(double v) const { return FormatujWartosc(w_.Liczby, 0, 4, 4, v); }

bool TFormDaneZelbS_EN::ZMimosrodu() const {
  const double beta = r_.WspolczynnikWyboczeniaX;
  return beta == 1 || beta < 0 || r_.BezMomentowZPlyty != 0;
}

void TFormDaneZelbS_EN::FormActivate() {
  if (wypelniony_) return;
  wypelniony_ = true;
  // The values of the dialog are shown in the variable number format.
  miejsca_ = w_.Liczby.MiejscaDziesietneRysunku;
  formatZapisany_ = true;
  w_.Liczby.MiejscaDziesietneRysunku = -1;
  EditOpis.SetText(r_.Opis.dlugosc > 0 ? r_.Opis.Tekst() : std::string("Słup"));
  SpeedButtonZmien.SetVisible(!nowe_);
  WyborInnego = false;
  aktywacja_ = true;
  if (!SprawdzBeton()) {
    aktywacja_ = false;
    return;
  }
  // A variant's factor is 1 unless the design values are shown.
  PokazGrupeSGN(w_.Menu.ObliczenWar);
  if (r_.WariantNosnosci > 0) {
    const std::string t = LabelSGN.Caption();
    if (t == "Wariant * 1") LabelSGN.SetCaption(t + (w_.Liczby.KropkaDziesietna ? ".0" : ",0"));
  }
  const bool obwiednia = r_.WariantNosnosci == 0;
  SpeedButtonObc.SetVisible(obwiednia);
  CheckBoxWlasna.SetVisible(!obwiednia);
  CheckBoxPpoz.SetVisible(MiejsceSlupa(r_));
  const double b = r_.B / 100, h = r_.H / 100, beta = r_.WspolczynnikWyboczeniaX;
  EditPrz.SetText(r_.Ksztalt != 0 ? G(b) + " x " + G(h) + " m" : "Fi: " + G(b) + " m");
  double x = 0, y = 0;
  if (r_.WezelSlupa > 0 && static_cast<std::size_t>(r_.WezelSlupa) <= w_.WspolrzedneWezlow.size()) {
    x = w_.WspolrzedneWezlow[static_cast<std::size_t>(r_.WezelSlupa - 1)][0];
    y = w_.WspolrzedneWezlow[static_cast<std::size_t>(r_.WezelSlupa - 1)][1];
  }
  LabelDl.SetCaption("H = " + G(r_.Dlugosc) + "/" + G(beta * r_.Dlugosc) + " m;(X=" + G(x) + ";Y=" + G(y) + " m)");
  std::string m = FormatujLiczbe(w_.Liczby, 2, std::fabs(beta));
  if (m == "1") m = "1,0";
  EditM.SetText(m);
  LabelExp.SetCaption(std::string("Klasa: ") + NazwyEkspozycji[std::min<int>(r_.EkspozycjaDol, 10)]);
  GroupBoxG.SetCaption(" Ściskane ");
  CheckBoxSym.SetVisible(r_.Ksztalt != 0 && beta < 1);
  PokazSilySlupa();
  if (numer_ == 0) numer_ = 1;
  WypelnijMaterialy();
  CheckBoxSym.SetChecked(true);
  if (r_.KlasaOgniowa != 0) CheckBoxPpoz.SetChecked(true);
  const bool okragly = r_.Ksztalt == 0 && (beta == 1 || beta < 0);
  for (ui::Control* c : {static_cast<ui::Control*>(&EditMoje), static_cast<ui::Control*>(&UpDownMoje),
                         static_cast<ui::Control*>(&LabelMoje1), static_cast<ui::Control*>(&LabelMoje2),
                         static_cast<ui::Control*>(&LabelMoje3), static_cast<ui::Control*>(&LabelMoje4)})
    c->SetVisible(okragly);
  EditMoje.SetText(std::to_string(r_.PretyOkraglego >= 4 ? r_.PretyOkraglego : 6));
  aktywacja_ = false;
  SymClick();
}

void TFormDaneZelbS_EN::PokazSilySlupa() {
  const double Hv = r_.RamieScinania != 0 ? r_.RamieScinania : 1;
  const bool e0 = ZMimosrodu();
  if (e0) {
    LabelMim.SetCaption("e: " + G(r_.Mimosrod) + " m");
    LabelMim.SetVisible(true);
  }
  for (ui::Control* c : {static_cast<ui::Control*>(&EditMx), static_cast<ui::Control*>(&EditMy),
                         static_cast<ui::Control*>(&EditTx), static_cast<ui::Control*>(&EditTy),
                         static_cast<ui::Control*>(&LabelMx), static_cast<ui::Control*>(&LabelMy),
                         static_cast<ui::Control*>(&LabelTx), static_cast<ui::Control*>(&LabelTy)})
    c->SetVisible(true);
  const bool okragly = r_.Ksztalt == 0;
  LabelMx.SetCaption(okragly ? "M" : "MX");
  LabelTy.SetCaption(okragly ? "T" : "TY");
  if (okragly)
    for (ui::Control* c : {static_cast<ui::Control*>(&EditMy), static_cast<ui::Control*>(&EditTx),
                           static_cast<ui::Control*>(&LabelMy), static_cast<ui::Control*>(&LabelTx)})
      c->SetVisible(false);
  const auto& S = Sily;
  auto para = [this](double a, double b) { return G(a) + "/" + G(b); };
  if (r_.WariantNosnosci > 0) {
    EditN.SetText(G(S[0][0]) + " kN");
    if (okragly) {
      EditMx.SetText(G(S[0][1]) + "kNm");
      EditTy.SetText(G(S[0][1] / Hv) + "kN");
    } else {
      EditMx.SetText(G(S[0][1]) + " kNm");
      EditMy.SetText(G(S[0][2]) + " kNm");
      EditTy.SetText(G(std::fabs(S[0][1]) / Hv) + " kN");
      EditTx.SetText(G(std::fabs(S[0][2]) / Hv) + " kN");
    }
  } else {
    EditN.SetText(para(S[0][0], S[3][0]) + " kN");
    if (okragly) {
      EditMx.SetText(para(S[0][1], S[3][1]) + "kNm");
      EditTy.SetText(para(S[0][1] / Hv, S[3][1] / Hv) + "kN");
    } else {
      // With moments from the plate each moment takes the sets of its own extremes.
      const int mx = e0 ? 0 : 1, my = e0 ? 0 : 2;
      EditMx.SetText(para(S[mx][1], S[mx + 3][1]) + " kNm");
      EditMy.SetText(para(S[my][2], S[my + 3][2]) + " kNm");
      EditTy.SetText(para(S[mx][1] / Hv, S[mx + 3][1] / Hv) + " kN");
      EditTx.SetText(para(S[my][2] / Hv, S[my + 3][2] / Hv) + " kN");
    }
  }
  if (e0) {
    const bool zgX = r_.PlaszczyznaZginania != 0;
    ui::Control* ukryj[4] = {zgX ? static_cast<ui::Control*>(&EditTx) : &EditTy, zgX ? &LabelTx : &LabelTy,
                             zgX ? static_cast<ui::Control*>(&EditMy) : &EditMx, zgX ? &LabelMy : &LabelMx};
    for (ui::Control* c : ukryj) c->SetVisible(false);
  }
}

void TFormDaneZelbS_EN::MomentyZMimosrodu() {
  const double Hv = r_.RamieScinania != 0 ? r_.RamieScinania : 1;
  const double M = TekstNaLiczbe(w_.Liczby, EditN.Text()) * r_.Mimosrod;
  EditMx.SetText(G(M) + " kNm");
  EditMy.SetText(G(M) + " kNm");
  EditTx.SetText(G(M / Hv) + " kN");
  EditTy.SetText(G(M / Hv) + " kN");
}

void TFormDaneZelbS_EN::WlasnaClick() {
  const bool w = CheckBoxWlasna.Checked();
  EditN.SetReadOnly(!w);
  EditN.SetColor(w ? ui::clWindow : ui::clYellow);
  UpDownN.SetVisible(w);
  const double n = w && r_.SilaOsiowa > 0 ? r_.SilaOsiowa : Sily[0][0];
  EditN.SetText(G(n) + " kN");
  r_.WlasnaSilaOsiowa = w ? 1 : 0;
  if (ZMimosrodu()) MomentyZMimosrodu();
}

// Symmetric: one group of main bars with the larger diameter, cover and
// number of lengths of the two faces.
void TFormDaneZelbS_EN::SymClick() {
  const bool s = CheckBoxSym.Checked();
  r_.Symetryczne = s ? 1 : 0;
  GroupBoxD.SetCaption(s ? " Główne " : " Rozciągane ");
  GroupBoxG.SetVisible(!s);
  if (!s || aktywacja_) return;
  const int fi = std::max(r_.SrednicaDolna, r_.SrednicaGorna);
  const int i = ComboBoxFiD.Items().IndexOf(std::to_string(fi) + " mm");
  if (i >= 0) {
    ComboBoxFiD.SetItemIndex(i);
    ComboBoxFiG.SetItemIndex(std::max(ComboBoxFiG.Items().IndexOf(std::to_string(fi) + " mm"), 0));
    r_.SrednicaDolna = r_.SrednicaGorna = static_cast<std::uint8_t>(fi);
  }
  EditOtD.SetText(Mm(std::max(r_.OtulinaDolna, r_.OtulinaGorna)));
  EditOtG.SetText(EditOtD.Text());
  const int dl = std::max(r_.DlugosciDolne, r_.DlugosciGorne);
  EditDlugD.SetText(std::to_string(dl));
  EditDlugG.SetText(std::to_string(dl));
  r_.DlugosciDolne = r_.DlugosciGorne = static_cast<std::uint8_t>(dl);
}

void TFormDaneZelbS_EN::PoZmianieOtuliny(bool) { SpeedButtonWybor.SetVisible(SpeedButtonWybor.Visible()); }
void TFormDaneZelbS_EN::PoZmianieSrednicy(bool) { SpeedButtonWybor.SetVisible(false); }

// The fire table holds for a column of an effective height up to 3 m and
// for a small eccentricity e = M/N ≤ 0,15 of the side the moment bends:
// the moments of the load sets that give the extremes of MX (against h, or
// the diameter) and of MY (against b of a rectangle).
bool TFormDaneZelbS_EN::PrzedDialogiemPozarowym() {
  auto& m = w_.ZelbetPlyt.MimosrodPozarowy;
  m = {};
  if (r_.Dlugosc > 3)
    Komunikat(w_, KomunikatInformacja, "Efektywna wysokość słupa powinna być <=3 m",
              "Ten słup ma: " + G(r_.Dlugosc) + " m");
  const double N = std::fabs(Sily[0][0]);
  if (N <= 0) return true;
  const bool obwiednia = r_.WariantNosnosci == 0;
  auto sprawdz = [&](int skladowa, double bok) {
    const double M = obwiednia ? std::max(std::fabs(Sily[skladowa][skladowa]), std::fabs(Sily[skladowa + 3][skladowa]))
                               : std::fabs(Sily[0][skladowa]);
    const double e = M / N, eMax = 0.15 * bok / 100;
    if (e > eMax && e > m.e) m = {1, e, eMax};
  };
  sprawdz(1, r_.Ksztalt == 0 ? r_.B : r_.H);
  if (r_.Ksztalt == 1) sprawdz(2, r_.B);
  if (m.Przekroczony == 0) return true;
  return !Komunikat(w_, KomunikatPytanie, "Nie zachowane warunki mimośrodów", "Kontynuować?", "Nie", "Tak");
}

bool TFormDaneZelbS_EN::DialogPozarowy() { return PokazPpozSlupa(w_, w_.ZelbetPlyt.WarunkiPPoz, r_); }
void TFormDaneZelbS_EN::PoUsunieciuPozaru() { r_.PretyOgniowe = 0; }

void TFormDaneZelbS_EN::ButtonOKClick() {
  r_.Es = 200;
  r_.Opis.Ustaw(EditOpis.Text());
  auto fi = [this](const ui::ComboBox& c) {
    return static_cast<std::uint8_t>(std::clamp(TekstNaLiczbe(w_.Liczby, c.Text()), 0.0, 255.0));
  };
  r_.SrednicaDolna = fi(ComboBoxFiD);
  r_.SrednicaGorna = fi(ComboBoxFiG);
  r_.SrednicaStrzemion = fi(ComboBoxFiS);
  r_.Symetryczne = CheckBoxSym.Checked() ? 1 : 0;
  if (CheckBoxWlasna.Checked()) r_.SilaOsiowa = static_cast<float>(TekstNaLiczbe(w_.Liczby, EditN.Text()));
  if (EditMoje.Visible()) r_.PretyOkraglego = static_cast<std::uint8_t>(std::clamp(Liczba(EditMoje), 0, 255));
  r_.NieudanyWymiar = 0;
  if (!ZapiszMiejsce()) return;
  // The first number of the field (an envelope shows two).
  Sily[0][0] = TekstNaLiczbe(w_.Liczby, EditN.Text().substr(0, EditN.Text().find('/')));
  // Without a moment from the plate the moment is N·e0 of this N, as the
  // dialog shows it and as the next design of the stored place takes it.
  if (r_.BezMomentowZPlyty != 0) KierunkiMomentowSlupa(r_, Sily, false, false);
  const std::uint8_t kod = Projektuj ? Projektuj() : 0;
  if (kod != 0) {
    // The stored record marked failed: the next pick of the column opens
    // this dialog first.
    const PlikZadania zbb = w_.Plik("ZBB", sizeof(TZbrojenieBelki));
    TZbrojenieBelki z{};
    if (zbb.Czytaj(std::max(numer_, 1) - 1, z) == StanPliku::Ok) {
      z.NieudanyWymiar = 1;
      (void)ZapisUdany(w_, zbb, zbb.Zapisz(std::max(numer_, 1) - 1, z));  // its message is shown
    }
    SpeedButtonWybor.SetVisible(true);
    return;
  }
  if (PoProjekcie) PoProjekcie();
  PrzywrocFormat();
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

struct StanDanychSlupaPlyty {
  Wyniki w;
  TZbrojenieBelki r;
};

// A column of C25/30 under the plate, 3 m high, one variant: rectangular,
// or round (with the least number of bars beside the fire box).
TZbrojenieBelki& SlupPrzykladowy(StanDanychSlupaPlyty& s, bool okragly) {
  s.w.NaglowekZadania.LiczbaSchematow = 1;
  TZbrojenieBelki& r = s.r = MiejscePrzykladowe(TRodzajMiejscaZbrojenia::Slup, 3);
  r.Ksztalt = okragly ? 0 : 1;
  r.B = 40;
  r.H = okragly ? 0 : 40;
  r.WspolczynnikWyboczeniaX = 1;
  return r;
}

ui::FormFactory PrzykladSlupa(bool okragly) {
  return [okragly] {
    return ui::MakeSample<StanDanychSlupaPlyty>([okragly](StanDanychSlupaPlyty& s) {
      auto f = std::make_unique<TFormDaneZelbS_EN>(s.w, SlupPrzykladowy(s, okragly), 1, true);
      f->FormActivate();
      return f;
    });
  };
}

const ui::FormRegistration kRejestracjaSlupaPlyty{"Varnel6", "TFormDaneZelbS_EN", PrzykladSlupa(false)};
const ui::FormRegistration kRejestracjaSlupaOkraglego{"Varnel6", "TFormDaneZelbS_EN/okrągły", PrzykladSlupa(true)};

}  // namespace
}  // namespace qd6::wyniki
