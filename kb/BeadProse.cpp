#include "kb/BeadProse.h"

#include <QtGlobal>

namespace kb::prose {

// What the ruling planet says of the wearer: one paragraph per planet, indexed by Planet.
// Records of the same planet (Sun 0 and 11, Venus 5 and 12, Saturn 6 and 13) share the one text.
const char* const PlanetParagraph[PlanetCount] = {
    // Sun
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "You like to be the center of attraction and in the limelight. You are a born leader, generous and "
        "kind-hearted, and you take pride in everything you do. You love praise and you give it freely to "
        "those "
        "around you. You can be proud sometimes, but you stand by your friends and never give up."),
    // Moon
    QT_TRANSLATE_NOOP("kb::BeadProse", "You are the silent types who think before they talk. You are "
                                       "sensitive, caring and deeply attached to "
                                       "your home and family. You feel the moods of others and you are quick "
                                       "to comfort them. You may be moody "
                                       "sometimes, but you forgive quickly."),
    // Mars
    QT_TRANSLATE_NOOP("kb::BeadProse",
                      "You have a lot of energy and enthusiasm to do things. You are brave, direct and quick "
                      "to act, and you "
                      "love a good challenge. You do not like to wait for other people and you like to lead "
                      "from the front. "
                      "You can lose your temper quickly, but you also calm down just as fast."),
    // Mercury
    QT_TRANSLATE_NOOP("kb::BeadProse", "You are very methodical and go by the facts more than the figures. "
                                       "You are clever, curious and quick "
                                       "with words. You enjoy learning new things and you can talk to anyone "
                                       "about almost any subject. You may "
                                       "worry too much, but you always find a way out."),
    // Jupiter
    QT_TRANSLATE_NOOP("kb::BeadProse",
                      "You will know the answers to all the questions irrespective of whether you are asked "
                      "or not. You are "
                      "wise, honest and optimistic, and you love to teach and guide others. You believe in "
                      "fair dealing and "
                      "you are generous with your time. You are looked up to wherever you go."),
    // Venus
    QT_TRANSLATE_NOOP("kb::BeadProse", "You are the fun people who love enjoying and partying at a moment's "
                                       "notice. You have a fine taste for "
                                       "art, music and beautiful things. You are charming and you make new "
                                       "friends easily. You seek harmony in "
                                       "life and you dislike quarrels of any kind."),
    // Saturn
    QT_TRANSLATE_NOOP("kb::BeadProse", "You are very reliable and solid people. You work hard, you are very "
                                       "patient and you take your duties "
                                       "seriously. You may seem serious or reserved, but you are loyal to "
                                       "those you love. You succeed slowly "
                                       "but surely."),
};

// The Interpretation field: one distinct paragraph about each bead, indexed by bead (0..14).
const char* const Interpretation[15] = {
    // 0 One Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This is also known as Chandramukhi rudraksha as it comes in round and half moon shapes. It is the "
        "rarest of all rudraksh beads and is held to be the most powerful, as it is the very form of Lord "
        "Shiva "
        "himself. The wearer is said to gain self-confidence, willpower and the ability to guide. It brings "
        "wealth, health, fame and success, and it frees the mind from all fear and worry. It is also said to "
        "help one rise above worldly attachments and move towards spiritual growth and inner peace."),
    // 1 Two Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead should be worn by people who are in difficult relationships, as it brings harmony and "
        "understanding between husband and wife, parents and children, and friends. It is the symbol of "
        "ArdhaNareeshwara, the united form of Lord Shiva and Goddess Parvati. It calms the mind, helps in "
        "concentration and is said to relieve stress, anxiety and depression from daily life."),
    // 2 Three Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This is the symbol of Lord Brahma, Vishnu and Maheshwara. It represents God Agni, the fire god, who "
        "burns away the sins of the past. This bead is said to free the wearer from guilt and feelings of "
        "inferiority. It gives self-confidence and energy, and it is good for people who suffer from "
        "depression, "
        "weakness or fear."),
    // 3 Four Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "This bead is said to be a remedy to cure all the malefic effects of "
                                       "Mercury. It is the symbol of God "
                                       "Brahma, the creator, and it blesses the wearer with knowledge, "
                                       "creativity and a sharp mind. It is good "
                                       "for students, teachers, writers and all who live by their wits. It "
                                       "improves memory, speech and the art "
                                       "of expression, and it helps one to think clearly."),
    // 4 Five Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This is the most common rudraksh. It is the symbol of Lord Shiva in the form of Kalagni Rudra and "
        "is "
        "worn by people of all ages. It brings peace of mind and good health, and it helps to control blood "
        "pressure and mental stress. It is used to make the rosary for chanting mantras. It is also said to "
        "remove the malefic effects of Jupiter and to bring wisdom and good fortune."),
    // 5 Six Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead is said to be a remedy to cure all the malefic effects of Venus. It is the symbol of Lord "
        "Kartikeya and gives the wearer willpower, wisdom and a firm mind. It is also good for love, art and "
        "family life."),
    // 6 Seven Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "This bead is said to be a remedy to cure all the malefic effects of "
                                       "Saturn like sadesati and kal sarpa "
                                       "yoga. You will be blessed by Goddess Mahalaxmi with wealth, health "
                                       "and good fortune. It helps to solve "
                                       "money problems and brings success in business."),
    // 7 Eight Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead is said to be a remedy to cure all the malefic effects of Rahu. It is the symbol of Lord "
        "Ganesh, the remover of obstacles, and it brings success in new ventures. It gives a sharp mind and "
        "good "
        "judgment, and it is said to protect against enemies, accidents and sudden trouble."),
    // 8 Nine Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead improves mental activity. It is the symbol of Goddess Durga and gives the wearer energy, "
        "courage and fearlessness. It is said to remove the malefic effects of Ketu and to protect against "
        "evil "
        "forces. It is good for people who want strength and power in their lives, and it brings peace, fame "
        "and "
        "success."),
    // 9 Ten Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead has a strong effect to overcome miseries, misfortunes and problems. It is a symbol of "
        "Lord "
        "Vishnu, the protector, and it guards the wearer against evil, black magic and the effects of all "
        "planets. It brings peace, calm and safety to the home and family."),
    // 10 Eleven Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead is also known as the 'Ekadash Rudraksh'. It is the symbol of Lord Hanuman and of the "
        "eleven "
        "forms of Rudra. It gives the wearer courage, wisdom and the power to speak well, and it protects "
        "against accidents and sudden death. It is good for people who travel and for those who seek success "
        "in "
        "meditation. It also helps with body pain and liver troubles."),
    // 11 Twelve Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead is good for people who are in jobs of public office, such as leaders, ministers and "
        "officials. It is the symbol of Lord Sun and gives the wearer the glow, power and leadership of the "
        "Sun. "
        "It also removes fear, worry and self-doubt."),
    // 12 Thirteen Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead is significant of love, beauty and attraction. It is the symbol of Lord Kamadeva, the god "
        "of "
        "love, and it is said to bring charm to the wearer. It helps to fulfil one's desires and brings "
        "happiness in married life. It is good for actors, artists and people who work with the public."),
    // 13 Fourteen Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "This bead is said to be a remedy to cure all the malefic effects of Saturn like sadesati and kal "
        "sarpa "
        "yoga. This bead is good for brain related illnesses. It is called the Deva Mani, the most precious "
        "divine gem, and it is the symbol of Lord Shiva himself. It awakens the sixth sense, so the wearer "
        "can "
        "foresee what is to come and make the right choices. It guards against misfortune, loss and harm, "
        "and it "
        "brings safety to the wearer and the family. It gives courage, willpower and success in every "
        "field."),
    // 14 Fifteen Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "This bead improves your intuitive and psychic thinking. It is the "
                                       "symbol of Lord Pashupati and brings "
                                       "wealth, health and good luck."),
};

// The RitualsToWear field: how to prepare and wear each bead, indexed by bead (0..14).
// Beads 0 to 6 say how many beads to take and on what to string them; 7 to 14 say to wear one.
const char* const RitualsToWear[15] = {
    // 0 One Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "This should be capped with gold or silver and worn around the neck."),
    // 1 Two Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse",
                      "Take three beads of 2 mukhi rudraksha and tie them on a red thread. Wash them well "
                      "with Ganga Jal and "
                      "unboiled milk, chant Aum Namah 108 times and wear them on a Monday morning."),
    // 2 Three Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and "
                                       "unboiled milk. Now tie them on a red "
                                       "thread and wear on a Monday."),
    // 3 Four Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse",
                      "Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and "
                      "string them on a "
                      "red thread. Chant Aum Hreem Namah 108 times and wear them on a Monday."),
    // 4 Five Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "Take five beads of 5 mukhi rudraksha and tie them on a red thread. "
                                       "Bathe them in Ganga Jal, chant Aum "
                                       "Hreem Namah 108 times and then wear them on a Monday."),
    // 5 Six Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "Take three beads of 6 mukhi rudraksha and tie them on a red thread. Wash in Ganga Jal and wear on "
        "Monday."),
    // 6 Seven Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "Take three beads of 7 mukhi rudraksha and tie them on a red thread. "
                                       "Recite Aum Hum Namah 108 times and "
                                       "wear on Monday."),
    // 7 Eight Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "Wear only one bead of 8 mukhi rudraksh on thread / gold / silver."),
    // 8 Nine Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse",
                      "Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread."),
    // 9 Ten Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse",
                      "Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread."),
    // 10 Eleven Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread. Chant Om Shree "
        "Rudray Namah 108 times, then wear it."),
    // 11 Twelve Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "Wear only one bead of 12 mukhi rudraksh capped with gold or silver "
                                       "on a red thread on Monday, after a "
                                       "bath."),
    // 12 Thirteen Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "Wear only one bead of 13 mukhi rudraksh on a red thread, after "
                                       "washing it with Ganga Jal and repeating "
                                       "Aum Hreem Namah 108 times."),
    // 13 Fourteen Mukhi
    QT_TRANSLATE_NOOP(
        "kb::BeadProse",
        "Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread. Then chant Aum "
        "Namah 108 times."),
    // 14 Fifteen Mukhi
    QT_TRANSLATE_NOOP("kb::BeadProse", "Wear only one bead of 15 mukhi rudraksh capped with gold or silver "
                                       "on a red thread. Wear it on a Monday "
                                       "after you chant Om Namah Shivaye."),
};

} // namespace kb::prose
