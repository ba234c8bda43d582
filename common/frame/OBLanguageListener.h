#ifndef OBLANGUAGELISTENER_H
#define OBLANGUAGELISTENER_H

// Called with the language after every change of the word tables' language
// (COBTranslate::SetLanguage); the programs put Qt's own translation in step with it. Null
// (the default, and in the tests) for none.
void SetOBLanguageListener(void (*listener)(int language));

#endif
