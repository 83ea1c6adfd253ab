#include "editor/okno/obciazenia/okno_obciazen.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/schematy.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "editor/porady.h"
#include "editor/widocznosc.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// The whole number of the field; an empty field or one without a number
// reads as 0 and is refused as zero.
std::int32_t NumerPola(const Edytor& e, const ui::Edit& pole) {
  return static_cast<std::int32_t>(std::lround(TekstNaLiczbe(e.Liczby, pole.Text())));
}

std::string LiczbaOknoObciazen(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

// "Px= 1 Pz= -5": the parts whose value is not 0, joined by one blank.
std::string Skladowe(const Edytor& e, const char* const nazwy[3], const double v[3]) {
  std::string t;
  for (int k = 0; k < 3; ++k) {
    if (v[k] == 0) continue;
    if (!t.empty()) t += " ";
    t += nazwy[k] + LiczbaOknoObciazen(e, v[k]);
  }
  return t;
}

bool WezelWidoczny(const Edytor& e, std::int32_t w) {
  w = std::abs(w);
  return w >= 1 && w <= static_cast<std::int32_t>(e.WidoczneWezly.size()) && e.WidoczneWezly[w - 1] != 0;
}

// The value of larger magnitude, its sign kept.
void Najwieksza(double& m, double v) {
  if (std::fabs(v) > std::fabs(m)) m = v;
}

}  // namespace

std::string LiniaNotkiSkalowania(Edytor& e, obciazenia::RodzajSkalowania rodzaj, double m) {
  using obciazenia::RodzajSkalowania;
  const TObciazeniaSchematu& o = e.Obciazenia;
  int K = 0;
  std::string czesc, wartosci;
  switch (rodzaj) {
    case RodzajSkalowania::SilySkupione: {
      double P[3] = {0, 0, 0};
      for (const TSilaSkupiona& r : o.SilySkupione) {
        if (!WezelWidoczny(e, r.Wezel)) continue;
        ++K;
        for (int k = 0; k < 3; ++k) P[k] += r.P[k];
      }
      static const char* const n[3] = {"Px= ", "Py= ", "Pz= "};
      czesc = " / Siły węzłowe: (sił: " + std::to_string(K) + ") ";
      wartosci = Skladowe(e, n, P) + " kN / Mnożnik: " + LiczbaOknoObciazen(e, m);
      break;
    }
    case RodzajSkalowania::Przemieszczenia: {
      double u[3] = {0, 0, 0};
      for (const TPrzemieszczenieWymuszone& r : o.Przemieszczenia) {
        if (!WezelWidoczny(e, r.Wezel)) continue;
        ++K;
        for (int k = 0; k < 3; ++k) u[k] = std::max(u[k], std::fabs(static_cast<double>(r.U[k])));
      }
      static const char* const n[3] = {"dx= ", "dy= ", "dz= "};
      czesc = " / Szkody górnicze: (węzłów: " + std::to_string(K) + ") ";
      wartosci = Skladowe(e, n, u) + " mm / Mnożnik: " + LiczbaOknoObciazen(e, m);
      break;
    }
    case RodzajSkalowania::Temperatury: {
      double t = 0, d = 0;
      for (const TTemperatura& r : o.Temperatury) {
        if (!WezelWidoczny(e, r.Wezel)) continue;
        ++K;
        Najwieksza(t, r.TPlus);
        Najwieksza(d, r.TMinus);
      }
      czesc = " / Termika: (węzłów" + std::to_string(K) + ") ";
      wartosci = "T= " + LiczbaOknoObciazen(e, t) + "°/" + LiczbaOknoObciazen(e, d) + "° / Mnożnik: " + LiczbaOknoObciazen(e, m);
      break;
    }
    case RodzajSkalowania::SilyPolowe: {
      // The forces inside the box of the shown nodes, widened by the pick
      // tolerance.
      double lo[3] = {1e10, 1e10, 1e10}, hi[3] = {-1e10, -1e10, -1e10};
      for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
        if (!WezelWidoczny(e, w)) continue;
        const TWezel& p = e.WspolrzedneWezlow[w - 1];
        const double x[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], x[k]), hi[k] = std::max(hi[k], x[k]);
      }
      const double tol = e.Naglowek().Odchylka;
      double P[3] = {0, 0, 0};
      const auto licz = [&](const std::vector<TSilaPola>& sily) {
        for (const TSilaPola& f : sily) {
          bool w = true;
          for (int k = 0; k < 3; ++k) w = w && f.Punkt[k] > lo[k] - tol && f.Punkt[k] < hi[k] + tol;
          if (!w) continue;
          ++K;
          for (int k = 0; k < 3; ++k) P[k] += f.P[k];
        }
      };
      const bool polowe = !o.SilyPolowe.empty();
      licz(polowe ? o.SilyPolowe : o.SilyRuchome);
      static const char* const n[3] = {"Px= ", "Py= ", "Pz= "};
      czesc = polowe ? " / Siły polowe: (" + std::to_string(K) + ") " : " / Siły ruchome: (sił: " + std::to_string(K) + ") ";
      wartosci = Skladowe(e, n, P) + " kN / Mnożnik: " + LiczbaOknoObciazen(e, m);
      break;
    }
    case RodzajSkalowania::Liniowe: {
      std::set<std::int32_t> typy;
      for (const TObcLiniowe& r : o.LinioweNaKrawedziach)
        if (WezelWidoczny(e, r.Wezel1) && WezelWidoczny(e, r.Wezel2)) ++K, typy.insert(r.Typ);
      for (const TObcLiniowe& r : o.LinioweNaPretach)
        if (PretWidoczny(e, std::abs(r.Element))) ++K, typy.insert(r.Typ);
      for (const TObcLiniowe& r : o.CiagleOsiowe)
        if (ElementPlaskiWidoczny(e, r.Element)) ++K, typy.insert(r.Typ);
      czesc = " / Siły liniowe: (miejsc: " + std::to_string(K);
      if (typy.size() == 1) {
        TTypLinii t{};
        if (*typy.begin() >= 1 && e.Pliki().TYL.Czytaj(*typy.begin() - 1, t) == StanPliku::Ok) {
          static const char* const q[3] = {"qx= ", "qy= ", "qz= "};
          const double p[3] = {t.PoczatekSily[0], t.PoczatekSily[1], t.PoczatekSily[2]};
          czesc += " / " + Skladowe(e, q, p) + " kN/m";
        }
      } else if (typy.size() > 1) {
        czesc += " / typów: " + std::to_string(typy.size());
      }
      czesc += ") ";
      if (K == 0) break;
      const obciazenia::SumyObciazen sumy = obciazenia::LiczSumyObciazen(e, false, false);
      static const char* const n[3] = {"Px= ", "Py= ", "Pz= "};
      wartosci = Skladowe(e, n, sumy.P) + " kN / Mnożnik: " + LiczbaOknoObciazen(e, m);
      break;
    }
    case RodzajSkalowania::Cisnienia: {
      std::set<std::int32_t> typy;
      for (const TCisnienie& r : o.Cisnienia)
        if (ElementPlaskiWidoczny(e, r.Element)) ++K, typy.insert(r.Typ);
      czesc = " / Ciśnienia: (miejsc: " + std::to_string(K);
      if (typy.size() == 1) {
        // The value only of a constant kind (1, 3).
        TTypObcCiaglego t{};
        const bool stala = *typy.begin() >= 1 && e.Pliki().TYC.Czytaj(*typy.begin() - 1, t) == StanPliku::Ok &&
                           (t.Rodzaj == TRodzajObcCiaglego::rcCiezar || t.Rodzaj == TRodzajObcCiaglego::rcCisnienie);
        czesc += " / p= " + (stala ? LiczbaOknoObciazen(e, t.P[0]) : std::string()) + " kPa";
      } else if (typy.size() > 1) {
        czesc += " / typów: " + std::to_string(typy.size());
      }
      czesc += ") ";
      if (K == 0) break;
      const obciazenia::SumyObciazen sumy = obciazenia::LiczSumyObciazen(e, false, false);
      // Sums below the task's zero threshold are no part of the line.
      double P[3];
      for (int k = 0; k < 3; ++k) P[k] = std::fabs(sumy.P[k]) > e.Naglowek().LiczbaMinimalna ? sumy.P[k] : 0;
      static const char* const n[3] = {"Px= ", "Py= ", "Pz= "};
      const std::string sk = Skladowe(e, n, P);
      wartosci = (sk.empty() ? "" : sk + " kN") + " / Mnożnik: " + LiczbaOknoObciazen(e, m);
      break;
    }
    default:
      // Shrinkage and pretension write no line.
      return "";
  }
  if (K == 0) return "";
  char data[32];
  const std::time_t teraz = std::time(nullptr);
  std::strftime(data, sizeof data, "%Y-%m-%d / %H:%M:%S", std::localtime(&teraz));
  const bool fragment = e.WidoczneWezly != e.UzyteWezly;
  return std::string(data) + (fragment ? " / Fragment" : "") + " / Schemat: " + std::to_string(e.AktualnySchemat) +
         czesc + wartosci;
}

TFormSkalaObc::TFormSkalaObc(Edytor& e, obciazenia::RodzajSkalowania rodzaj)
    : Form("TFormSkalaObc"), e_(e), rodzaj_(rodzaj) {
  SetCaption("Skalowanie");
  SetBorderStyle(ui::bsDialog);
  Label1.SetCaption("Mnożnik obciążenia");
  EditSkala.SetText("1,0");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  CheckBoxZapisz.SetCaption("Zapisz zmiany w notce");
  SpeedButtonNotka.SetCaption("Pokaż notkę");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {ui::Row{&Label1, ui::Spin(EditSkala, UpDownSkala, 9)}, &LabelEnter,
                       ui::Row{&CheckBoxZapisz, &SpeedButtonNotka}, ui::Buttons{&SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});

  EditSkala.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, true, k);
  };
  UpDownSkala.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double v = TekstNaLiczbe(e_.Liczby, EditSkala.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    EditSkala.SetText(FormatujLiczbe(e_.Liczby, -1, v));
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this](ui::Component*) {
    SpeedButtonNotka.SetVisible(platform::FileExists(e_.zadanie.Sciezka("NOT")));
  };
  SetColor(KolorTlaOkien());
}

void TFormSkalaObc::ButtonOKClick() {
  const double m = TekstNaLiczbe(e_.Liczby, EditSkala.Text());
  if (!std::isfinite(m) || m == 0) {
    KomunikatEdytora(e_, "UWAGA", "Mnożnik nie może być zerem", "", "OK");
    EditSkala.SetText(e_.Liczby.KropkaDziesietna ? "1.0" : "1,0");
    EditSkala.SetFocus();
    return;
  }
  if (CheckBoxZapisz.Checked()) {
    const std::string notka = e_.zadanie.Sciezka("NOT");
    const bool nowa = !platform::FileExists(notka);
    std::ofstream f(notka, std::ios::binary | std::ios::app);
    if (nowa) f << platform::Utf8NaCp1250(notka.substr(0, notka.size() - 4)) << "\r\n";
    const std::string linia = LiniaNotkiSkalowania(e_, rodzaj_, m);
    if (!linia.empty()) f << platform::Utf8NaCp1250(linia) << "\r\n";
    if (!f) {
      KomunikatEdytora(e_, "UWAGA", "Błąd zapisu pliku", notka, "OK");
      return;
    }
  }
  SetModalResult(ui::mrOk);
}

TFormListy::TFormListy(Edytor& e) : Form("TFormListy") {
  SetCaption("Lista obciążeń");
  SetBorderStyle(ui::bsDialog);
  ListBox1.SetHint("Użyj dwukliku");
  SpeedButtonFormat.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {ui::Item(&ListBox1).Chars(38).Lines(12).Fill().Grow(),
                       ui::Buttons{&SpeedButtonFormat, ui::Stretch(), &ButtonOK}});
  const TNaglowekZadania& h = e.Naglowek();
  SpeedButtonFormat.SetVisible(h.AktualnySchemat > 0);
  std::vector<TSchematObciazen> war;
  PlikiZadania& p = e.Pliki();
  static_cast<void>(OdczytUdany(e, p.WAR, p.WAR.CzytajWszystkie(war)));  // its message is shown
  for (std::int32_t n = 1; n <= h.LiczbaSchematow; ++n) {
    std::string linia = std::to_string(n);
    if (n <= static_cast<std::int32_t>(war.size())) {
      const TSchematObciazen& w = war[static_cast<std::size_t>(n - 1)];
      if (w.SchematZrodlowy > 0) linia += "." + std::to_string(w.SchematZrodlowy);
      linia += " " + w.Nazwa.Tekst();
    }
    ListBox1.Items().Add(linia);
  }
  if (h.AktualnySchemat >= 1 && h.AktualnySchemat <= h.LiczbaSchematow) ListBox1.SetItemIndex(h.AktualnySchemat - 1);
  ListBox1.OnDblClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonFormat.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SetColor(KolorTlaOkien());
}

bool SkalujZDialogiem(TFormDane& okno, Edytor& e, obciazenia::RodzajSkalowania rodzaj) {
  if (e.AktualnySchemat < 1) return false;
  if (okno.MnoznikSkalowania == 0) okno.MnoznikSkalowania = 1.0;
  std::string tekst;
  // The dialog may write the task note: the step is taken before it.
  ZapamietajObciazenia(e);
  {
    TFormSkalaObc d(e, rodzaj);
    d.EditSkala.SetText(FormatujPole(e.Liczby, 0, 4, 4, okno.MnoznikSkalowania));
    okno.NaMiejsceDialogu(d);
    if (d.ShowModal() != ui::mrOk) {
      okno.MnoznikSkalowania = 1.0;
      PorzucKrokObciazen(e);
      return false;
    }
    tekst = d.EditSkala.Text();
  }
  okno.MnoznikSkalowania = TekstNaLiczbe(e.Liczby, tekst);
  if (!obciazenia::SkalujObciazenia(e, rodzaj, tekst)) {
    PorzucKrokObciazen(e);
    return false;
  }
  obciazenia::ZapiszSchemat(e);
  okno.PaintBoxSzkic.Invalidate();
  return true;
}

namespace {

// The case of one, or the one chosen from "Lista obciążeń"; 0 for none.
std::int32_t WybranySchemat(Edytor& e) {
  const TNaglowekZadania& h = e.Naglowek();
  std::int32_t n = 0;
  if (h.LiczbaSchematow < 2) {
    n = 1;
  } else {
    TFormListy d(e);
    if (d.ShowModal() == ui::mrOk && d.ListBox1.ItemIndex() >= 0) n = d.ListBox1.ItemIndex() + 1;
  }
  return n >= 1 && n <= h.LiczbaSchematow ? n : 0;
}

}  // namespace

bool OtworzSchematWOknie(TFormDane& okno, Edytor& e, std::int32_t n, TrybSchematu tryb) {
  if (n < 1 || n > e.Naglowek().LiczbaSchematow) return false;
  if (!obciazenia::OtworzSchemat(e, n, tryb)) return false;
  // The types of the task in "Pokaż typ".
  if (okno.ObciazeniaStatyczne) okno.ObciazeniaStatyczne->UstawMenuTypowLinii(e);
  if (okno.PrzyciskiObciazen) okno.PrzyciskiObciazen->Pokaz();
  okno.PaintBoxSzkic.Invalidate();
  return true;
}

bool EdycjaSchematu(TFormDane& okno, Edytor& e) {
  return OtworzSchematWOknie(okno, e, WybranySchemat(e), TrybSchematu::Edycja);
}

bool PokazObciazenia(TFormDane& okno, Edytor& e) {
  return OtworzSchematWOknie(okno, e, WybranySchemat(e), TrybSchematu::Pokaz);
}

TFormNowySch::TFormNowySch(Edytor& e) : Form("TFormNowySch"), e_(e) {
  SetCaption("Nowe obciążenie");
  SetBorderStyle(ui::bsDialog);
  LabelJako.SetCaption("Jako");
  EditNr.SetText("1");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {ui::Row{&LabelJako, ui::Spin(EditNr, UpDownNr, 6)}, &LabelEnter,
                       ui::Buttons{&SpeedButtonAnuluj, &SpeedButtonHelp, ui::Stretch(), &ButtonOK}});

  EditNr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EnterNr();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(true, false, k);
  };
  UpDownNr.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(b); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Nowe obciążenie");
  OnActivate = [this, raz = false](ui::Component*) mutable {
    // Closing the hint activates the dialog again: once is enough.
    if (!raz) {
      raz = true;
      Sufler(e_, "Nowe obciążenie");
    }
    ButtonOK.SetFocus();
  };
  SetColor(KolorTlaOkien());
}

void TFormNowySch::EnterNr() {
  LabelEnter.SetVisible(false);
  if (!obciazenia::NumerNowegoSchematuPoprawny(e_, NumerPola(e_, EditNr))) {
    EditNr.SetText("1");
    return;
  }
  ButtonOK.SetFocus();
}

void TFormNowySch::Strzalka(ui::UDBtnType b) {
  LabelEnter.SetVisible(false);
  const std::int32_t ostatni = e_.Naglowek().LiczbaSchematow + 1;
  std::int32_t n = NumerPola(e_, EditNr) + (b == ui::btNext ? 1 : -1);
  if (n < 1) n = ostatni;
  if (n > ostatni) n = 1;
  EditNr.SetText(std::to_string(n));
  ButtonOK.SetFocus();
}

void TFormNowySch::ButtonOKClick() {
  // A number typed without Enter is checked here as well: the opener takes
  // only 1 to C + 1.
  if (!obciazenia::NumerNowegoSchematuPoprawny(e_, NumerPola(e_, EditNr))) {
    EditNr.SetText("1");
    return;
  }
  TNaglowekZadania& h = e_.Naglowek();
  if (h.LiczbaWariantowDodanych > 0) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Dodatkowe warianty zostaną usunięte", "Kontynuować?", "Tak", "Nie")) return;
    UsunWariantyDodane(e_);
    e_.BiezacySchemat = NowyRekordSchematu();
    if (!e_.SchematBezObciazen) e_.AktualnySchemat = h.LiczbaSchematow + 1;
    ZapiszNaglowekZadania(e_);
  }
  SetModalResult(ui::mrOk);
}

bool NowySchematPodNumerem(TFormDane& okno, Edytor& e) {
  okno.KoniecTrybuEdycji(false, false);
  std::int32_t n = 0;
  {
    TFormNowySch d(e);
    const ui::TPoint p = ui::Mouse().CursorPos();
    NaMiejscu(d, {p.X - 150, p.Y});
    if (d.ShowModal() == ui::mrOk) n = NumerPola(e, d.EditNr);
  }
  okno.KoniecTrybuEdycji(true, true);
  return n != 0 && OtworzNowySchemat(okno, e, n);
}

bool OtworzNowySchemat(TFormDane& okno, Edytor& e, std::int32_t n) {
  if (!obciazenia::NowySchemat(e, n)) return false;
  if (okno.PrzyciskiObciazen) okno.PrzyciskiObciazen->Pokaz();
  okno.PaintBoxSzkic.Invalidate();
  return true;
}

bool KolejnySchemat(TFormDane& okno, Edytor& e) {
  okno.NowySchematObc.SetChecked(true);
  // A case still open is stored and closed first, as "Nowy" does.
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  return OtworzNowySchemat(okno, e, e.Naglowek().LiczbaSchematow + 1);
}

namespace {

const ui::FormRegistration kRejestracjaSkaliObc{"Tobrin6", "TFormSkalaObc", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormSkalaObc>(e, obciazenia::RodzajSkalowania{});
  });
}};
const ui::FormRegistration kRejestracjaNowegoSchematu{"Tobrin6", "TFormNowySch", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormNowySch>(e); });
}};
// Three cases of a task written to a folder of its own for the dialog to
// read, the second open: "Anuluj" shows and its row is preselected.
const ui::FormRegistration kRejestracjaListyObciazen{"Tobrin6", "TFormListy", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qd6_lista_obciazen_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    UstawZadanie(e, (folder / "Probka").string());
    std::vector<TSchematObciazen> war;
    for (const char* nazwa : {"Ciężar własny", "Śnieg", "Wiatr z lewej strony"}) {
      TSchematObciazen w = NowyRekordSchematu();
      w.Nazwa.Ustaw(nazwa);
      war.push_back(w);
    }
    static_cast<void>(e.Pliki().WAR.ZapiszWszystkie(war));  // a failed write shows the list empty
    e.Naglowek().LiczbaSchematow = 3;
    e.Naglowek().AktualnySchemat = 2;
    auto f = std::make_unique<TFormListy>(e);
    std::error_code blad;
    std::filesystem::remove_all(folder, blad);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
