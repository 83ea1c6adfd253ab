// The punching dialog of one place (see dialog_przebicia.h).
#include "results/okno/dialog_przebicia.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/przebicie_raport.h"
#include "results/listy/otwieracze.h"
#include "results/wyniki.h"

namespace qd6::wyniki {
namespace {
// The abbreviation of moment in the labels of the test moments.
constexpr const char* SkrotMomentu = "Mom";
}  // namespace

TFormPrzebicie::TFormPrzebicie(Wyniki& w, zelbet::Przebicie& p)
    : ui::Form("TFormPrzebicie"), w_(w), p_(p) {
  SetCaption("Przebicie płyty");
  GroupBoxStrz.SetCaption(" Strzemiona ");
  ButtonStrzemiona.SetCaption("Oblicz strzemiona");
  ButtonLista.SetCaption("Lista");
  ButtonKoniec.SetCaption("Koniec");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EditBx.SetHint("Bx");
  EditBy.SetHint("By");
  // A typed value is taken with Enter; 0 or an unreadable size is 0,4 m.
  PoleLiczby(EditH, [this](double v) {
    if (v > 0) p_.Dane.h = v;
  });
  auto wymiar = [this](double& pole) {
    return [this, &pole](double v) {
      pole = v > 0 ? v : 0.4;
      p_.Dane.K2 = zelbet::WspolczynnikKsztaltu(p_.Dane.Bx, p_.Dane.By);
    };
  };
  PoleLiczby(EditBx, wymiar(p_.Dane.Bx));
  PoleLiczby(EditBy, wymiar(p_.Dane.By));
  PoleLiczby(EditK2, [this](double v) {
    if (v > 0) p_.Dane.K2 = v;
  });
  // Covers in whole mm, not below the nominal cover of the layer.
  auto otulina = [this](std::int32_t& pole, int k) {
    return [this, &pole, k](double v) {
      pole = static_cast<std::int32_t>(std::lround(std::max(v, OtulinaNominalna[static_cast<std::size_t>(k)])));
    };
  };
  PoleLiczby(EditOtX, otulina(p_.Dane.cX, 0));
  PoleLiczby(EditOtY, otulina(p_.Dane.cY, 1));
  // The test force, in kN and kNm, is row 1 of the load.
  LabelSilaPZ.SetCaption("Siła PZ");
  LabelMomX.SetCaption(std::string(SkrotMomentu) + ".MX");
  LabelMomY.SetCaption(std::string(SkrotMomentu) + ".MY");
  PoleLiczby(EditSilaPZ, [this](double v) { p_.Sily[0].Rz = v; });
  PoleLiczby(EditMomX, [this](double v) { p_.Sily[0].Mx = v; });
  PoleLiczby(EditMomY, [this](double v) { p_.Sily[0].My = v; });
  // The stirrup steel and diameters are not in the dialog yet.
  ButtonStrzemiona.OnClick = [this](ui::Component*) { Komunikat(w_, "INFORMACJA", "W opracowaniu"); };
  ButtonLista.OnClick = [this](ui::Component*) {
    zelbet::OpisRaportuPrzebicia o;
    o.Opis = Opis;
    if (EditSilaPZ.Visible()) {
      o.SilaZ = EditSilaPZ.Text();
      o.MomentX = EditMomX.Text();
      o.MomentY = EditMomY.Text();
      o.SkrotMomentu = SkrotMomentu;
    }
    o.KlasaBetonu = KlasaBetonu;
    o.Zbrojenie = Zbrojenie;
    const std::string mm = " mm";
    o.Srednice = {FormatujLiczbe(w_.Liczby, 0, p_.Dane.FiX), FormatujLiczbe(w_.Liczby, 0, p_.Dane.FiY)};
    o.Otuliny = {std::to_string(p_.Dane.cX) + mm, std::to_string(p_.Dane.cY) + mm};
    const TBuforListy bufor = w_.BuforListy;
    w_.BuforListy.Linie = zelbet::RaportPrzebicia(p_, o, w_.Liczby);
    PokazListeTekstowa(w_, "Sprawdzenie strefy przebicia");
    w_.BuforListy = bufor;
  };
  ButtonKoniec.OnClick = [this](ui::Component*) {
    zelbet::ZapamietajMiejsce(p_, static_cast<double>(w_.NaglowekZadania.Odchylka), KlasaBetonu, KlasaBetonu, {});
    SetVisible(false);
    if (PoKoncu) PoKoncu();
  };
}

void TFormPrzebicie::PoleLiczby(ui::Edit& e, std::function<void(double)> ustaw) {
  e.OnKeyPress = [this, &e, ustaw = std::move(ustaw)](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      LabelEnter.SetVisible(false);
      ustaw(TekstNaLiczbe(w_.Liczby, e.Text()));
      Przelicz();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
}

void TFormPrzebicie::PokazSileTestowa(bool pokaz) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelSilaPZ, &EditSilaPZ, &LabelMomX, &EditMomX,
                                                             &LabelMomY, &EditMomY})
    c->SetVisible(pokaz);
}

void TFormPrzebicie::Pokaz() {
  Przelicz();
  SetVisible(true);
}

void TFormPrzebicie::Przelicz() {
  zelbet::DanePrzebicia& d = p_.Dane;
  d.d = zelbet::WysokoscUzyteczna(d.h, d.cX, d.cY, d.FiX, d.FiY);
  zelbet::WynikCech cechy = zelbet::WynikCech::Policzone;
  const bool policzone = zelbet::PrzeliczMiejsce(p_, &cechy);
  auto m = [this](double v, int miejsca) { return FormatujLiczbe(w_.Liczby, miejsca, v); };
  EditH.SetText(m(d.h, 3));
  EditBx.SetText(m(d.Bx, 3));
  EditBy.SetText(m(d.By, 3));
  EditK2.SetText(m(d.K2, 2));
  EditOtX.SetText(std::to_string(d.cX) + " mm");
  EditOtY.SetText(std::to_string(d.cY) + " mm");
  LabelFctd.SetCaption("fctd = " + m(d.fctd, 2) + " MPa");
  if (EditSilaPZ.Visible()) {
    EditSilaPZ.SetText(m(p_.Sily[0].Rz, 2) + " kN");
    EditMomX.SetText(m(p_.Sily[0].Mx, 2) + " kNm");
    EditMomY.SetText(m(p_.Sily[0].My, 2) + " kNm");
  }
  if (!policzone && cechy == zelbet::WynikCech::ZerowePole) {
    Komunikat(w_, "UWAGA", "Zerowe pole konturu kontrolnego");
    return;
  }
  PokazWynik();
}

void TFormPrzebicie::PokazWynik() {
  const zelbet::DanePrzebicia& d = p_.Dane;
  const double K2 = d.Okragly ? 1.0 : d.K2;
  const zelbet::KlasaPrzebicia klasa = zelbet::KlasaNaprezen(p_.TauMax, K2, d.fctd);
  std::array<std::string, 3> teksty{};
  ui::Color kolor = ui::clGreen;
  switch (klasa) {
    case zelbet::KlasaPrzebicia::ZmianaParametrow:
      teksty = {"Potrzebna", "zmiana", "parametrów"};
      kolor = ui::clRed;
      break;
    case zelbet::KlasaPrzebicia::WkladySztywne:
      teksty = {"Potrzebne", "wkłady", "sztywne"};
      kolor = ui::clPurple;
      break;
    case zelbet::KlasaPrzebicia::StrefaOk: teksty = {"Strefa OK", "", ""}; break;
    case zelbet::KlasaPrzebicia::Strzemiona: break;
  }
  ui::Label* l[3] = {&LabelWynik1, &LabelWynik2, &LabelWynik3};
  for (int i = 0; i < 3; ++i) {
    l[i]->SetCaption(teksty[static_cast<std::size_t>(i)]);
    l[i]->GetFont().Color = kolor;
  }
  const bool strzemiona = klasa == zelbet::KlasaPrzebicia::Strzemiona;
  GroupBoxStrz.SetVisible(strzemiona);
  ButtonStrzemiona.SetEnabled(strzemiona);
  ButtonLista.SetEnabled(!strzemiona);
}

}  // namespace qd6::wyniki
