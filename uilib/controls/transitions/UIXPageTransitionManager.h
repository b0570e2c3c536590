// Animates the change from one page window to another inside an owner window: the pages are printed into
// snapshots, the outgoing page is hidden, and for the duration frames slide, zoom or fade from the first
// snapshot to the last. A mix-in without a window: the owner paints DrawTransition from its WM_PAINT while the
// transition rectangle is not empty and shows the new page from OnPageTransitionFinished. Ticks come from a
// window-less system timer whose id leads back to the manager through one process-wide map.
//   CUIXPageTransitionManager
#pragma once
#include "UIXToolBarImages.h"

#include <afxtempl.h>
#include <afxwin.h>

class CUIXPageTransitionManager
{
public:
    enum Effect
    {
        effectNone = 0,
        effectSlideAll = 1,      // horizontal slide through every page given
        effectSlide = 2,         // horizontal slide from the first page to the last
        effectZoom = 3,          // the new page grows from the centre over the old one
        effectFade = 4,          // cross fade
        effectSlideVertAll = 5,  // vertical slide through every page given
        effectSlideVert = 6      // vertical slide from the first page to the last
    };
    // Milliseconds between ticks.
    static constexpr UINT tickPeriod = 10;

    CUIXPageTransitionManager();
    virtual ~CUIXPageTransitionManager();
    CUIXPageTransitionManager(const CUIXPageTransitionManager&) = delete;
    CUIXPageTransitionManager& operator=(const CUIXPageTransitionManager&) = delete;

    virtual void OnPageTransitionFinished() {}
    virtual void OnTimerStep();

    // The pages in the order they pass; the first is the one shown now. The snapshots are the size of the first
    // page's window less the offset (a navigation strip beside the pages), cut to a non-zero maximum size.
    BOOL StartPageTransition(HWND hwndOwner, const CArray<HWND, HWND>& pages, BOOL bReverse = FALSE,
                             CSize sizeOffset = CSize(0, 0), CSize sizeMax = CSize(0, 0));
    BOOL StartPageTransition2(HWND hwndOwner, HWND hwndFrom, HWND hwndTo, BOOL bReverse = FALSE,
                              CSize sizeOffset = CSize(0, 0), CSize sizeMax = CSize(0, 0));
    void StopPageTransition();
    // The current frame; offscreen draws at (0, 0) into a DC that covers only the transition rectangle.
    void DrawTransition(CDC* pDC, BOOL bOffscreen);

    BOOL IsTransitionRunning() const { return !rectangle.IsRectEmpty(); }

    // The procedure of every manager's timer; ids that are not in the map are ignored.
    static void CALLBACK TimerProc(HWND hwnd, UINT uMsg, UINT_PTR idEvent, DWORD dwTime);

    int effect;
    int duration;
    CUIXToolBarImages snapshots;
    CRect rectangle;
    int position;
    int step;
    int end;
    int firstImage;
    int secondImage;
    UINT_PTR timer;
    HWND owner;
    COLORREF background;

private:
    BOOL IsSlideAll() const { return effect == effectSlideAll || effect == effectSlideVertAll; }
    BOOL IsVertical() const { return effect == effectSlideVertAll || effect == effectSlideVert; }
    // Prints the pages to capture into the snapshots; FALSE when the bitmap cannot be made.
    BOOL TakeSnapshots(const CArray<HWND, HWND>& pages, CSize sizeSnapshot);
    BOOL StartTimer(BOOL bReverse);
    // The fade frame blended in one pass over the pixel memory when the target and the snapshots are plain
    // 32-bit DIB sections; FALSE (nothing drawn) otherwise, and the frame is drawn by blending each snapshot.
    BOOL DrawFadeInPlace(CDC* pDC, const CRect& rect);

    static CMap<UINT, UINT, CUIXPageTransitionManager*, CUIXPageTransitionManager*> timers;
    static CCriticalSection timersLock;
};
