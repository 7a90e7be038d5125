// The critical path of an order's operation instances, ignoring resources,
// calendars and set-up times: within a process instance the operations form
// a chain; the first operation of an instance starts when every predecessor
// instance has finished; the main instance ends the network. An operation
// lasts its longest variant time times the order's transfer batch.
//
// Writes ES, EF, LS, LF, Luz and CzyKrytyczna of every operation instance,
// LuzCPM of every instance with operations and the order's CrPath; an
// order without instances is left untouched.
#pragma once

class TZlecenieProd;

// One pass forward and one backward over the instances in the order of
// their links: time linear in the instances, operations and links. Links
// that form a cycle or leave the order fall back to the bounded passes.
void ObliczSciezkeKrytyczna_i_Luzy(TZlecenieProd& zlecenie);

// The same values by repeated passes over the instances in list order
// (at most N + 2 each way for N instances); for cyclic links, and as the
// reference the one-pass computation must agree with.
void ObliczSciezkeKrytyczna_i_LuzyPrzebiegami(TZlecenieProd& zlecenie);
