// The framework's standard identifiers: commands, strings, bars and status
// bar indicators.
#pragma once

// Strings.
inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr unsigned AFX_IDS_SCSIZE = 61184;
inline constexpr unsigned AFX_IDS_SCMOVE = 61185;
inline constexpr unsigned AFX_IDS_SCMINIMIZE = 61186;
inline constexpr unsigned AFX_IDS_SCMAXIMIZE = 61187;
inline constexpr unsigned AFX_IDS_SCNEXTWINDOW = 61188;
inline constexpr unsigned AFX_IDS_SCPREVWINDOW = 61189;
inline constexpr unsigned AFX_IDS_SCCLOSE = 61190;
// The jump from 61190 follows the Windows system commands, which lie 16 apart: SC_RESTORE (0xF120)
// is 18 steps above SC_SIZE (0xF000), and 61184 + 18 = 61202.
inline constexpr unsigned AFX_IDS_SCRESTORE = 61202;
inline constexpr unsigned AFX_IDS_SCTASKLIST = 61203;
inline constexpr unsigned AFX_IDS_PREVIEW_CLOSE = 61445;

// Commands.
inline constexpr unsigned ID_SEPARATOR = 0;
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_CLOSE = 57602;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_SAVE_AS = 57604;
inline constexpr unsigned ID_FILE_PAGE_SETUP = 57605;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
// A number of its own, although the view's print command serves ID_FILE_PRINT too: the number it
// was called with decides whether the print dialog appears.
inline constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
// CWinApp maps the whole range up to ID_FILE_MRU_LAST to one handler, which subtracts this number
// to get the list index, 0 to 15. The numbers must therefore stay consecutive.
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
inline constexpr unsigned ID_FILE_MRU_LAST = 57631;  // the sixteenth entry
// Directly follows the recent files, so their range cannot grow without taking this command's
// number.
inline constexpr unsigned ID_EDIT_CLEAR = 57632;
inline constexpr unsigned ID_EDIT_CLEAR_ALL = 57633;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_FIND = 57636;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
// The numbers are not consecutive here: 57638 and 57639 have no name in this list.
inline constexpr unsigned ID_EDIT_REPEAT = 57640;
inline constexpr unsigned ID_EDIT_REPLACE = 57641;
inline constexpr unsigned ID_EDIT_SELECT_ALL = 57642;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_EDIT_REDO = 57644;
inline constexpr unsigned ID_WINDOW_SPLIT = 57653;
inline constexpr unsigned ID_APP_ABOUT = 57664;
// Handled in CWinApp's own map; an entry for it in a derived application's map is found first.
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;

// Bars; the View menu's toggles carry the same numbers.
inline constexpr unsigned AFX_IDW_TOOLBAR = 59392;
inline constexpr unsigned AFX_IDW_STATUS_BAR = 59393;
// Defined through the bar's constant, so that bar and toggle cannot drift apart when one is
// renumbered.
inline constexpr unsigned ID_VIEW_TOOLBAR = AFX_IDW_TOOLBAR;
inline constexpr unsigned ID_VIEW_STATUS_BAR = AFX_IDW_STATUS_BAR;

// Status bar indicators; their strings are their texts.
inline constexpr unsigned ID_INDICATOR_EXT = 59136;
inline constexpr unsigned ID_INDICATOR_CAPS = 59137;
inline constexpr unsigned ID_INDICATOR_NUM = 59138;
inline constexpr unsigned ID_INDICATOR_SCRL = 59139;
inline constexpr unsigned ID_INDICATOR_OVR = 59140;
inline constexpr unsigned ID_INDICATOR_REC = 59141;

// Dialog results and the ids of their standard buttons.
inline constexpr int IDC_STATIC = -1;
