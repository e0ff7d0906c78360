<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en_US">
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <translation>दबाएँ</translation>
    </message>
    <message>
        <source>SetFocus</source>
        <translation>फ़ोकस करें</translation>
    </message>
    <message>
        <source>ShowMenu</source>
        <translation>मेनू दिखाएँ</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Triggers the action</source>
        <translation>क्रिया चलाता है</translation>
    </message>
    <message>
        <source>Sets the focus</source>
        <translation>फ़ोकस देता है</translation>
    </message>
    <message>
        <source>Shows the menu</source>
        <translation>मेनू दिखाता है</translation>
    </message>
    <message>
        <source>Toggles the state</source>
        <translation>स्थिति बदलता है</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ठीक है (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>रद्द करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>लिंक का पता कॉपी करें (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>app::ReferralFields</name>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया अपना ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश दर्ज करें</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया अपने मित्र का ईमेल दर्ज करें</translation>
    </message>
</context>
<context>
    <name>app::Shell</name>
    <message>
        <source>Application is already running</source>
        <translation>प्रोग्राम पहले से चल रहा है</translation>
    </message>
    <message>
        <source>cv-tamberlo: no display could be opened (DISPLAY or WAYLAND_DISPLAY)</source>
        <translation>cv-tamberlo: कोई डिस्प्ले नहीं खुल सका (DISPLAY या WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>app::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>इस सॉफ़्टवेयर का अपडेट उपलब्ध हो सकता है।</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>क्या आप अपडेट की जाँच करना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>app::modTellAFriend</name>
    <message>
        <source>The referral is too long to send. Please shorten your message.</source>
        <translation>यह सुझाव भेजने के लिए बहुत लंबा है। कृपया अपना संदेश छोटा करें।</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>CV Tamberlo v1.0</source>
        <translation>CV Tamberlo v1.0</translation>
    </message>
    <message>
        <source>CV Tamberlo</source>
        <translation>CV Tamberlo</translation>
    </message>
    <message>
        <source>CV Tamberlo gives you the benefits of using Rudraksh beads for solving health ailments and illnesses. These beads are said to have many medicinal and spiritual properties that can help you overcome many problems in life. Its advice is traditional lore and no substitute for a doctor.</source>
        <translation>CV Tamberlo बताता है कि स्वास्थ्य संबंधी कष्टों और रोगों में रुद्राक्ष के मनके कैसे लाभ देते हैं। कहा जाता है कि इन मनकों में अनेक औषधीय और आध्यात्मिक गुण होते हैं, जो जीवन की कई समस्याओं से उबरने में मदद कर सकते हैं। इसकी सलाह पारंपरिक मान्यताओं पर आधारित है, यह डॉक्टर का विकल्प नहीं है।</translation>
    </message>
    <message>
        <source>Visit the maker&apos;s home page</source>
        <translation>निर्माता का होम पेज देखें</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसा कमाएँ। इस सॉफ़्टवेयर पर पूरी तरह अपनी वेबसाइट का ब्रांड लगवाएँ।</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Click here for more details on getting this software fully branded</source>
        <translation>इस सॉफ़्टवेयर पर पूरी तरह अपना ब्रांड लगवाने की अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>CV Tamberlo v1.0</source>
        <translation>CV Tamberlo v1.0</translation>
    </message>
    <message>
        <source>Name and search mode</source>
        <translation>नाम और खोज का तरीका</translation>
    </message>
    <message>
        <source>A Rudraksha bead on a red thread</source>
        <translation>लाल धागे में पिरोया रुद्राक्ष का मनका</translation>
    </message>
    <message>
        <source>Start My Tamberlo Now</source>
        <translation>अपना Tamberlo अभी शुरू करें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Choose By</source>
        <translation>चुनने का आधार</translation>
    </message>
    <message>
        <source>&amp;Get My Tamberlo Reading</source>
        <translation>अपनी Tamberlo रीडिंग पाएँ (&amp;G)</translation>
    </message>
    <message>
        <source>Choose a subject</source>
        <translation>कोई विषय चुनें</translation>
    </message>
    <message>
        <source>A mala of Rudraksha beads</source>
        <translation>रुद्राक्ष के मनकों की माला</translation>
    </message>
    <message>
        <source>Choose one of the following</source>
        <translation>इनमें से एक चुनें</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>वापस (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Get Tamberlo Result</source>
        <translation>Tamberlo परिणाम पाएँ (&amp;G)</translation>
    </message>
    <message>
        <source>CV Tamberlo Results</source>
        <translation>CV Tamberlo परिणाम</translation>
    </message>
    <message>
        <source>&amp;Do It Once Again</source>
        <translation>एक बार फिर करें (&amp;D)</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ऑफ़र</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>इस सॉफ़्टवेयर को अपनी साइट के लिए को-ब्रांड करें। अपनी साइट पर लोगों का जुड़ाव और ट्रैफ़िक बढ़ाएँ। यहाँ अपनी साइट का नाम और लिंक लगवाएँ। विवरण &quot;सहायता&quot; में देखें। को-ब्रांडिंग की अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Co-brand this software for your site</source>
        <translation>इस सॉफ़्टवेयर को अपनी साइट के लिए को-ब्रांड करें</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसा कमाएँ। इस सॉफ़्टवेयर पर पूरी तरह अपनी वेबसाइट का ब्रांड लगवाएँ। अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Get this software fully branded for your website</source>
        <translation>इस सॉफ़्टवेयर पर पूरी तरह अपनी वेबसाइट का ब्रांड लगवाएँ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>गणना करें (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट देखें (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट देखें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान करें (&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ऑनलाइन पैसा कमाएँ (&amp;O)</translation>
    </message>
</context>
<context>
    <name>frmReferFriend</name>
    <message>
        <source>CV Tamberlo v1.0</source>
        <translation>CV Tamberlo v1.0</translation>
    </message>
    <message>
        <source>Please visit our forum regularly and take part in its discussions.</source>
        <translation>कृपया हमारे फ़ोरम पर नियमित रूप से आएँ और उसकी चर्चाओं में भाग लें।</translation>
    </message>
    <message>
        <source>Two Rudraksha beads in a heart</source>
        <translation>दिल के आकार में रखे दो रुद्राक्ष</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>मित्र को सुझाएँ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>अभी मित्र को सुझाएँ (&amp;N)</translation>
    </message>
    <message>
        <source>More Free Programs From Our Team</source>
        <translation>हमारी टीम के और मुफ़्त प्रोग्राम</translation>
    </message>
    <message>
        <source>See All Our Free Programs</source>
        <translation>हमारे सभी मुफ़्त प्रोग्राम देखें</translation>
    </message>
    <message>
        <source>Link: opens the catalogue of programs in your browser</source>
        <translation>लिंक: आपके ब्राउज़र में प्रोग्रामों की सूची खोलता है</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
</context>
<context>
    <name>gui::frmAbout</name>
    <message>
        <source>Click here to visit %1</source>
        <translation>%1 देखने के लिए यहाँ क्लिक करें</translation>
    </message>
</context>
<context>
    <name>gui::frmMain</name>
    <message>
        <source>Join the most popular online discussion forum on Rudraksha beads at %1</source>
        <translation>%1 पर रुद्राक्ष के सबसे लोकप्रिय ऑनलाइन चर्चा फ़ोरम से जुड़ें</translation>
    </message>
    <message>
        <source>Rudraksh Type</source>
        <translation>रुद्राक्ष का प्रकार</translation>
    </message>
    <message>
        <source>Body Part</source>
        <translation>शरीर का अंग</translation>
    </message>
    <message>
        <source>Ailment</source>
        <translation>रोग</translation>
    </message>
    <message>
        <source>First Name Can Accept Text Only</source>
        <translation>पहले नाम में केवल अक्षर लिखे जा सकते हैं</translation>
    </message>
    <message>
        <source>Please Enter Name</source>
        <translation>कृपया नाम दर्ज करें</translation>
    </message>
</context>
<context>
    <name>gui::frmReferFriend</name>
    <message>
        <source>Our free programs can only be made and kept up to date with your support. Please visit our forum regularly.</source>
        <translation>हमारे मुफ़्त प्रोग्राम आपके सहयोग से ही बनते हैं और अपडेट होते रहते हैं। कृपया हमारे फ़ोरम पर नियमित रूप से आएँ।</translation>
    </message>
    <message>
        <source>Please visit our forum regularly and take part in its discussions.</source>
        <translation>कृपया हमारे फ़ोरम पर नियमित रूप से आएँ और उसकी चर्चाओं में भाग लें।</translation>
    </message>
    <message>
        <source>Our forum is a free discussion forum for everyone who uses our programs. Please pay it a visit.</source>
        <translation>हमारा फ़ोरम हमारे प्रोग्राम इस्तेमाल करने वाले हर व्यक्ति के लिए एक मुफ़्त चर्चा फ़ोरम है। कृपया एक बार ज़रूर आएँ।</translation>
    </message>
    <message>
        <source>Our forum needs your help: come by, ask, answer and share what you know.</source>
        <translation>हमारे फ़ोरम को आपकी मदद चाहिए: आएँ, सवाल पूछें, जवाब दें और अपनी जानकारी साझा करें।</translation>
    </message>
    <message>
        <source>Thank you for using CV Tamberlo. Our team makes more free programs for your desktop: tools for astrology, gem stones, numerology and everyday use. Find them all at %1.</source>
        <translation>CV Tamberlo इस्तेमाल करने के लिए धन्यवाद। हमारी टीम आपके डेस्कटॉप के लिए और भी मुफ़्त प्रोग्राम बनाती है: ज्योतिष, रत्न, अंक ज्योतिष और रोज़मर्रा के काम के टूल। ये सभी %1 पर पाएँ।</translation>
    </message>
    <message>
        <source>Visit our forum at %1</source>
        <translation>%1 पर हमारा फ़ोरम देखें</translation>
    </message>
    <message>
        <source>Link: opens our forum in your browser</source>
        <translation>लिंक: आपके ब्राउज़र में हमारा फ़ोरम खोलता है</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में स्पेस नहीं हो सकता</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया अलग-अलग ईमेल पते दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>The text does not fit in the message and was not added. A referral cannot carry more; please shorten it.</source>
        <translation>यह पाठ संदेश में नहीं समाता और जोड़ा नहीं गया। एक सिफ़ारिश इससे अधिक नहीं ले जा सकती; कृपया इसे छोटा करें।</translation>
    </message>
</context>
<context>
    <name>kb::BeadProse</name>
    <message>
        <source>You like to be the center of attraction and in the limelight. You are a born leader, generous and kind-hearted, and you take pride in everything you do. You love praise and you give it freely to those around you. You can be proud sometimes, but you stand by your friends and never give up.</source>
        <translation>आप आकर्षण का केंद्र बनना और सबकी नज़रों में रहना पसंद करते हैं। आप जन्मजात नेता हैं, उदार और दयालु हैं, और अपने हर काम पर गर्व करते हैं। आपको प्रशंसा अच्छी लगती है और आप अपने आसपास के लोगों की भी खुलकर प्रशंसा करते हैं। कभी-कभी आपमें अभिमान आ सकता है, पर आप अपने मित्रों का साथ निभाते हैं और कभी हार नहीं मानते।</translation>
    </message>
    <message>
        <source>You are the silent types who think before they talk. You are sensitive, caring and deeply attached to your home and family. You feel the moods of others and you are quick to comfort them. You may be moody sometimes, but you forgive quickly.</source>
        <translation>आप शांत स्वभाव के व्यक्ति हैं, जो बोलने से पहले सोचते हैं। आप संवेदनशील हैं, दूसरों का ध्यान रखते हैं और अपने घर-परिवार से गहरा लगाव रखते हैं। आप दूसरों की मनोदशा भाँप लेते हैं और उन्हें तुरंत ढाढ़स बँधाते हैं। कभी-कभी आपका मिज़ाज बदलता रहता है, पर आप जल्दी माफ़ कर देते हैं।</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm to do things. You are brave, direct and quick to act, and you love a good challenge. You do not like to wait for other people and you like to lead from the front. You can lose your temper quickly, but you also calm down just as fast.</source>
        <translation>आपमें काम करने की भरपूर ऊर्जा और उत्साह है। आप साहसी और स्पष्टवादी हैं, तुरंत कदम उठाते हैं और आपको अच्छी चुनौती पसंद है। आपको दूसरों का इंतज़ार करना अच्छा नहीं लगता और आप आगे रहकर नेतृत्व करना पसंद करते हैं। आपको गुस्सा जल्दी आ सकता है, पर आप उतनी ही जल्दी शांत भी हो जाते हैं।</translation>
    </message>
    <message>
        <source>You are very methodical and go by the facts more than the figures. You are clever, curious and quick with words. You enjoy learning new things and you can talk to anyone about almost any subject. You may worry too much, but you always find a way out.</source>
        <translation>आप बहुत व्यवस्थित ढंग से काम करते हैं और आँकड़ों से अधिक तथ्यों पर चलते हैं। आप चतुर, जिज्ञासु और बातचीत में तेज़ हैं। आपको नई चीज़ें सीखना अच्छा लगता है और आप लगभग किसी भी विषय पर किसी से भी बात कर सकते हैं। आप ज़रूरत से ज़्यादा चिंता कर सकते हैं, पर हमेशा कोई न कोई रास्ता निकाल लेते हैं।</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions irrespective of whether you are asked or not. You are wise, honest and optimistic, and you love to teach and guide others. You believe in fair dealing and you are generous with your time. You are looked up to wherever you go.</source>
        <translation>आपसे पूछा जाए या न पूछा जाए, आपके पास हर प्रश्न का उत्तर होता है। आप बुद्धिमान, ईमानदार और आशावादी हैं, और दूसरों को सिखाना और उनका मार्गदर्शन करना आपको बहुत पसंद है। आप निष्पक्ष व्यवहार में विश्वास रखते हैं और दूसरों को खुले मन से अपना समय देते हैं। आप जहाँ भी जाते हैं, लोग आपको आदर से देखते हैं।</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying and partying at a moment&apos;s notice. You have a fine taste for art, music and beautiful things. You are charming and you make new friends easily. You seek harmony in life and you dislike quarrels of any kind.</source>
        <translation>आप मौज-मस्ती पसंद लोग हैं, जो पल भर में आनंद मनाने और पार्टी करने को तैयार हो जाते हैं। कला, संगीत और सुंदर चीज़ों में आपकी रुचि बहुत परिष्कृत है। आप आकर्षक हैं और आसानी से नए मित्र बना लेते हैं। आप जीवन में सामंजस्य चाहते हैं और किसी भी तरह का झगड़ा आपको पसंद नहीं।</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You work hard, you are very patient and you take your duties seriously. You may seem serious or reserved, but you are loyal to those you love. You succeed slowly but surely.</source>
        <translation>आप बहुत भरोसेमंद और दृढ़ व्यक्ति हैं। आप कड़ी मेहनत करते हैं, बहुत धैर्यवान हैं और अपने कर्तव्यों को गंभीरता से लेते हैं। आप गंभीर या संकोची लग सकते हैं, पर जिनसे आप प्रेम करते हैं उनके प्रति वफ़ादार रहते हैं। आपको सफलता धीरे-धीरे, पर निश्चित रूप से मिलती है।</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it comes in round and half moon shapes. It is the rarest of all rudraksh beads and is held to be the most powerful, as it is the very form of Lord Shiva himself. The wearer is said to gain self-confidence, willpower and the ability to guide. It brings wealth, health, fame and success, and it frees the mind from all fear and worry. It is also said to help one rise above worldly attachments and move towards spiritual growth and inner peace.</source>
        <translation>गोल और अर्धचंद्र आकार में मिलने के कारण इसे चंद्रमुखी रुद्राक्ष भी कहा जाता है। यह सभी रुद्राक्षों में सबसे दुर्लभ है और इसे सबसे शक्तिशाली माना जाता है, क्योंकि यह स्वयं भगवान शिव का ही रूप है। कहा जाता है कि इसे धारण करने वाले को आत्मविश्वास, इच्छाशक्ति और मार्गदर्शन करने की क्षमता मिलती है। यह धन, स्वास्थ्य, यश और सफलता देता है तथा मन को हर भय और चिंता से मुक्त करता है। यह भी कहा जाता है कि यह व्यक्ति को सांसारिक मोह से ऊपर उठकर आध्यात्मिक उन्नति और आंतरिक शांति की ओर बढ़ने में मदद करता है।</translation>
    </message>
    <message>
        <source>This bead should be worn by people who are in difficult relationships, as it brings harmony and understanding between husband and wife, parents and children, and friends. It is the symbol of ArdhaNareeshwara, the united form of Lord Shiva and Goddess Parvati. It calms the mind, helps in concentration and is said to relieve stress, anxiety and depression from daily life.</source>
        <translation>जिन लोगों के रिश्तों में कठिनाइयाँ हों, उन्हें यह रुद्राक्ष धारण करना चाहिए, क्योंकि यह पति-पत्नी, माता-पिता और संतान तथा मित्रों के बीच सामंजस्य और समझ लाता है। यह अर्धनारीश्वर का प्रतीक है, जो भगवान शिव और देवी पार्वती का संयुक्त रूप है। यह मन को शांत करता है, एकाग्रता में मदद करता है और कहा जाता है कि यह दैनिक जीवन के तनाव, चिंता और अवसाद से राहत देता है।</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Maheshwara. It represents God Agni, the fire god, who burns away the sins of the past. This bead is said to free the wearer from guilt and feelings of inferiority. It gives self-confidence and energy, and it is good for people who suffer from depression, weakness or fear.</source>
        <translation>यह भगवान ब्रह्मा, विष्णु और महेश्वर का प्रतीक है। यह अग्नि देव का प्रतिनिधित्व करता है, जो अतीत के पापों को जलाकर भस्म कर देते हैं। कहा जाता है कि यह रुद्राक्ष धारण करने वाले को अपराध-बोध और हीन भावना से मुक्त करता है। यह आत्मविश्वास और ऊर्जा देता है, और अवसाद, कमज़ोरी या भय से पीड़ित लोगों के लिए अच्छा है।</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure all the malefic effects of Mercury. It is the symbol of God Brahma, the creator, and it blesses the wearer with knowledge, creativity and a sharp mind. It is good for students, teachers, writers and all who live by their wits. It improves memory, speech and the art of expression, and it helps one to think clearly.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष बुध के सभी अशुभ प्रभावों को दूर करने का उपाय है। यह सृष्टिकर्ता भगवान ब्रह्मा का प्रतीक है और धारण करने वाले को ज्ञान, रचनात्मकता और तीव्र बुद्धि का आशीर्वाद देता है। यह विद्यार्थियों, शिक्षकों, लेखकों और बुद्धि के बल पर जीविका चलाने वाले सभी लोगों के लिए अच्छा है। यह स्मरण-शक्ति, वाणी और अभिव्यक्ति की कला को निखारता है और स्पष्ट रूप से सोचने में मदद करता है।</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. It is the symbol of Lord Shiva in the form of Kalagni Rudra and is worn by people of all ages. It brings peace of mind and good health, and it helps to control blood pressure and mental stress. It is used to make the rosary for chanting mantras. It is also said to remove the malefic effects of Jupiter and to bring wisdom and good fortune.</source>
        <translation>यह सबसे आम रुद्राक्ष है। यह कालाग्नि रुद्र के रूप में भगवान शिव का प्रतीक है और हर उम्र के लोग इसे धारण करते हैं। यह मन की शांति और अच्छा स्वास्थ्य देता है, और रक्तचाप तथा मानसिक तनाव को नियंत्रित करने में मदद करता है। मंत्र-जप की माला इसी से बनाई जाती है। यह भी कहा जाता है कि यह बृहस्पति के अशुभ प्रभावों को दूर करता है और बुद्धि तथा सौभाग्य लाता है।</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure all the malefic effects of Venus. It is the symbol of Lord Kartikeya and gives the wearer willpower, wisdom and a firm mind. It is also good for love, art and family life.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष शुक्र के सभी अशुभ प्रभावों को दूर करने का उपाय है। यह भगवान कार्तिकेय का प्रतीक है और धारण करने वाले को इच्छाशक्ति, बुद्धि और दृढ़ मन देता है। यह प्रेम, कला और पारिवारिक जीवन के लिए भी अच्छा है।</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure all the malefic effects of Saturn like sadesati and kal sarpa yoga. You will be blessed by Goddess Mahalaxmi with wealth, health and good fortune. It helps to solve money problems and brings success in business.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष शनि के सभी अशुभ प्रभावों, जैसे साढ़ेसाती और कालसर्प योग, को दूर करने का उपाय है। आपको देवी महालक्ष्मी से धन, स्वास्थ्य और सौभाग्य का आशीर्वाद मिलेगा। यह पैसों से जुड़ी समस्याएँ सुलझाने में मदद करता है और व्यापार में सफलता लाता है।</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure all the malefic effects of Rahu. It is the symbol of Lord Ganesh, the remover of obstacles, and it brings success in new ventures. It gives a sharp mind and good judgment, and it is said to protect against enemies, accidents and sudden trouble.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष राहु के सभी अशुभ प्रभावों को दूर करने का उपाय है। यह विघ्नहर्ता भगवान गणेश का प्रतीक है और नए कार्यों में सफलता दिलाता है। यह तेज़ बुद्धि और सही निर्णय लेने की क्षमता देता है, और कहा जाता है कि यह शत्रुओं, दुर्घटनाओं और अचानक आने वाली मुसीबतों से रक्षा करता है।</translation>
    </message>
    <message>
        <source>This bead improves mental activity. It is the symbol of Goddess Durga and gives the wearer energy, courage and fearlessness. It is said to remove the malefic effects of Ketu and to protect against evil forces. It is good for people who want strength and power in their lives, and it brings peace, fame and success.</source>
        <translation>यह रुद्राक्ष मानसिक सक्रियता बढ़ाता है। यह देवी दुर्गा का प्रतीक है और धारण करने वाले को ऊर्जा, साहस और निर्भयता देता है। कहा जाता है कि यह केतु के अशुभ प्रभावों को दूर करता है और बुरी शक्तियों से रक्षा करता है। यह उन लोगों के लिए अच्छा है जो अपने जीवन में बल और शक्ति चाहते हैं, और यह शांति, यश और सफलता लाता है।</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome miseries, misfortunes and problems. It is a symbol of Lord Vishnu, the protector, and it guards the wearer against evil, black magic and the effects of all planets. It brings peace, calm and safety to the home and family.</source>
        <translation>दुखों, दुर्भाग्य और समस्याओं से उबरने में इस रुद्राक्ष का प्रभाव बहुत प्रबल है। यह पालनहार भगवान विष्णु का प्रतीक है और धारण करने वाले की बुराई, काले जादू और सभी ग्रहों के प्रभाव से रक्षा करता है। यह घर-परिवार में शांति, सुकून और सुरक्षा लाता है।</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudraksh&apos;. It is the symbol of Lord Hanuman and of the eleven forms of Rudra. It gives the wearer courage, wisdom and the power to speak well, and it protects against accidents and sudden death. It is good for people who travel and for those who seek success in meditation. It also helps with body pain and liver troubles.</source>
        <translation>इस रुद्राक्ष को &apos;एकादश रुद्राक्ष&apos; भी कहा जाता है। यह भगवान हनुमान और रुद्र के ग्यारह रूपों का प्रतीक है। यह धारण करने वाले को साहस, बुद्धि और अच्छी वाणी की शक्ति देता है, और दुर्घटनाओं तथा अकाल मृत्यु से रक्षा करता है। यह यात्रा करने वालों और ध्यान में सफलता चाहने वालों के लिए अच्छा है। यह बदन दर्द और यकृत की परेशानियों में भी मदद करता है।</translation>
    </message>
    <message>
        <source>This bead is good for people who are in jobs of public office, such as leaders, ministers and officials. It is the symbol of Lord Sun and gives the wearer the glow, power and leadership of the Sun. It also removes fear, worry and self-doubt.</source>
        <translation>यह रुद्राक्ष सार्वजनिक पदों पर काम करने वाले लोगों, जैसे नेताओं, मंत्रियों और अधिकारियों, के लिए अच्छा है। यह सूर्य देव का प्रतीक है और धारण करने वाले को सूर्य जैसा तेज, शक्ति और नेतृत्व देता है। यह भय, चिंता और आत्म-संदेह को भी दूर करता है।</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is the symbol of Lord Kamadeva, the god of love, and it is said to bring charm to the wearer. It helps to fulfil one&apos;s desires and brings happiness in married life. It is good for actors, artists and people who work with the public.</source>
        <translation>यह रुद्राक्ष प्रेम, सौंदर्य और आकर्षण का सूचक है। यह प्रेम के देवता कामदेव का प्रतीक है और कहा जाता है कि यह धारण करने वाले के व्यक्तित्व में आकर्षण लाता है। यह मनोकामनाएँ पूरी करने में मदद करता है और वैवाहिक जीवन में सुख लाता है। यह अभिनेताओं, कलाकारों और जनता के बीच काम करने वाले लोगों के लिए अच्छा है।</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy to cure all the malefic effects of Saturn like sadesati and kal sarpa yoga. This bead is good for brain related illnesses. It is called the Deva Mani, the most precious divine gem, and it is the symbol of Lord Shiva himself. It awakens the sixth sense, so the wearer can foresee what is to come and make the right choices. It guards against misfortune, loss and harm, and it brings safety to the wearer and the family. It gives courage, willpower and success in every field.</source>
        <translation>कहा जाता है कि यह रुद्राक्ष शनि के सभी अशुभ प्रभावों, जैसे साढ़ेसाती और कालसर्प योग, को दूर करने का उपाय है। यह मस्तिष्क से जुड़े रोगों के लिए अच्छा है। इसे देवमणि, यानी सबसे अनमोल दिव्य रत्न, कहा जाता है और यह स्वयं भगवान शिव का प्रतीक है। यह छठी इंद्रिय को जगाता है, जिससे धारण करने वाला आने वाली घटनाओं का पूर्वानुमान लगा सकता है और सही निर्णय ले सकता है। यह दुर्भाग्य, हानि और अनिष्ट से रक्षा करता है, और धारण करने वाले तथा उसके परिवार को सुरक्षा देता है। यह साहस, इच्छाशक्ति और हर क्षेत्र में सफलता देता है।</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It is the symbol of Lord Pashupati and brings wealth, health and good luck.</source>
        <translation>यह रुद्राक्ष आपके अंतर्ज्ञान और अतींद्रिय चिंतन को निखारता है। यह भगवान पशुपति का प्रतीक है और धन, स्वास्थ्य तथा सौभाग्य लाता है।</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>इसे सोने या चाँदी में मढ़वाकर गले में धारण करना चाहिए।</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Wash them well with Ganga Jal and unboiled milk, chant Aum Namah 108 times and wear them on a Monday morning.</source>
        <translation>2 मुखी रुद्राक्ष के तीन मनके लें और उन्हें लाल धागे में पिरोएँ। उन्हें गंगाजल और कच्चे दूध से अच्छी तरह धोएँ, 108 बार ॐ नमः का जप करें और सोमवार की सुबह धारण करें।</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Now tie them on a red thread and wear on a Monday.</source>
        <translation>3 मुखी रुद्राक्ष के तीन मनके लें और उन्हें गंगाजल तथा कच्चे दूध से धोएँ। अब उन्हें लाल धागे में पिरोकर सोमवार को धारण करें।</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and string them on a red thread. Chant Aum Hreem Namah 108 times and wear them on a Monday.</source>
        <translation>4 मुखी रुद्राक्ष के तीन मनके लें, उन्हें गंगाजल और कच्चे दूध से धोकर लाल धागे में पिरोएँ। 108 बार ॐ ह्रीं नमः का जप करें और सोमवार को धारण करें।</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Bathe them in Ganga Jal, chant Aum Hreem Namah 108 times and then wear them on a Monday.</source>
        <translation>5 मुखी रुद्राक्ष के पाँच मनके लें और उन्हें लाल धागे में पिरोएँ। उन्हें गंगाजल से स्नान कराएँ, 108 बार ॐ ह्रीं नमः का जप करें और फिर सोमवार को धारण करें।</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. Wash in Ganga Jal and wear on Monday.</source>
        <translation>6 मुखी रुद्राक्ष के तीन मनके लें और उन्हें लाल धागे में पिरोएँ। गंगाजल से धोकर सोमवार को धारण करें।</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Recite Aum Hum Namah 108 times and wear on Monday.</source>
        <translation>7 मुखी रुद्राक्ष के तीन मनके लें और उन्हें लाल धागे में पिरोएँ। 108 बार ॐ हुं नमः का पाठ करें और सोमवार को धारण करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 मुखी रुद्राक्ष का केवल एक मनका धागे / सोने / चाँदी में धारण करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 मुखी रुद्राक्ष का केवल एक मनका सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 मुखी रुद्राक्ष का केवल एक मनका सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread. Chant Om Shree Rudray Namah 108 times, then wear it.</source>
        <translation>11 मुखी रुद्राक्ष का केवल एक मनका सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें। पहले 108 बार ॐ श्री रुद्राय नमः का जप करें, फिर इसे धारण करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread on Monday, after a bath.</source>
        <translation>12 मुखी रुद्राक्ष का केवल एक मनका सोने या चाँदी में मढ़वाकर लाल धागे में, सोमवार को स्नान के बाद धारण करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread, after washing it with Ganga Jal and repeating Aum Hreem Namah 108 times.</source>
        <translation>13 मुखी रुद्राक्ष का केवल एक मनका गंगाजल से धोकर और 108 बार ॐ ह्रीं नमः दोहराकर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread. Then chant Aum Namah 108 times.</source>
        <translation>14 मुखी रुद्राक्ष का केवल एक मनका सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें। फिर 108 बार ॐ नमः का जप करें।</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread. Wear it on a Monday after you chant Om Namah Shivaye.</source>
        <translation>15 मुखी रुद्राक्ष का केवल एक मनका सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें। ॐ नमः शिवाय का जप करने के बाद इसे सोमवार को धारण करें।</translation>
    </message>
</context>
<context>
    <name>kb::BeadTable</name>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>रुद्राक्ष के लाभ</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1. रुद्राक्ष जीवन की समस्याओं और कठिन समय से उबरने में मदद करता है।</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2. रत्नों के विपरीत, इनका कोई नकारात्मक प्रभाव नहीं होता।</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3. रुद्राक्ष में अनेक औषधीय और आध्यात्मिक गुण होते हैं।</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4. इनमें विद्युतीय और चुंबकीय गुण होते हैं, जो धातु के साथ पहनने पर और बढ़ जाते हैं।</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5. रुद्राक्ष मन की शांति और बेहतर एकाग्रता भी देता है, और इसमें रोग दूर करने की अच्छी शक्ति होती है।</translation>
    </message>
    <message>
        <source>Do&apos;s for keeping Rudraksh</source>
        <translation>रुद्राक्ष रखते समय क्या करें</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1. इन्हें मुलायम रेशों वाले ब्रश से साफ़ करें।</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2. मनकों पर नियमित रूप से सरसों का तेल लगाएँ।</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3. इन्हें साफ़ और पवित्र स्थान पर रखें।</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4. ये शुभ होते हैं, इन्हें घर के सामने और मंदिर के द्वार पर लटकाया जा सकता है।</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5. इन्हें पूजा-स्थान में रखें, ताकि पूरा घर सकारात्मक ऊर्जा से भर जाए।</translation>
    </message>
    <message>
        <source>Dont&apos;s for keeping Rudraksh</source>
        <translation>रुद्राक्ष रखते समय क्या न करें</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1. सोते समय रुद्राक्ष न पहनें।</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2. किसी दूसरे की रुद्राक्ष माला का उपयोग न करें।</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3. नहाते समय मनके उतार दें।</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4. मनकों को अंगूठी की तरह उँगलियों में न पहनें।</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5. मंत्र-जप में प्रयुक्त माला को शरीर पर नहीं पहनना चाहिए।</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>एक मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>दो मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>तीन मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>चार मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>पाँच मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>छह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>सात मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>आठ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>नौ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>दस मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>ग्यारह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>बारह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>तेरह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>चौदह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>पंद्रह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>भगवान शिव</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>अर्धनारीश्वर</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>अग्नि देव</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>भगवान ब्रह्मा</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>भगवान कार्तिकेय</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>देवी महालक्ष्मी</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>भगवान गणेश</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>देवी दुर्गा</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>भगवान विष्णु</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>भगवान हनुमान</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>सूर्य देव</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>कामदेव</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>भगवान पशुपति</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>राहु</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>केतु</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>थाइमस ग्रंथि, हृदय, रीढ़, डायाफ़्राम, नसें, रक्त, आँखें</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>स्तन, पेट, लसीका तंत्र, रक्त के अलावा अन्य द्रव तंत्र, पसीना, अनुकंपी तंत्रिका तंत्र, लार</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>एड्रिनल ग्रंथियाँ, यौन ग्रंथियाँ, लाल रक्त कोशिकाएँ, पेट के विकार, रक्तचाप के विकार</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>भुजाएँ, मस्तिष्क के विकार, हाथ, फेफड़े, ज्ञानेंद्रियाँ, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>यकृत, पित्ताशय, पिट्यूटरी ग्रंथि, रक्तचाप के विकार</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>गर्दन, गुर्दे, गला, जननांग, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>तिल्ली, कंकाल तंत्र, उपास्थि (कार्टिलेज), त्वचा, पिट्यूटरी ग्रंथि, नपुंसकता</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>फेफड़े, पैर, त्वचा, आँखें</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>फेफड़े, त्वचा, आँखें</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>मस्तिष्क, त्वचा, रक्त</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>तंत्रिका तंत्र के विकार</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>गर्दन, गुर्दे, गला, जननांग, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>तिल्ली, कंकाल तंत्र, उपास्थि (कार्टिलेज), त्वचा, पिट्यूटरी ग्रंथि</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>मस्तिष्क, तंत्रिका तंत्र</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>पुराना दमा, टीबी, लकवा, हृदय की समस्याएँ, मानसिक चिंता, आँखों की समस्याएँ, हड्डियों का दर्द, सिरदर्द</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>नपुंसकता, एकाग्रता की कमी, गुर्दे की विफलता, तनाव, चिंता, अवसाद, आँखों की समस्याएँ, मानसिक अस्थिरता, हिस्टीरिया, आँतों का विकार</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>अवसाद, सिज़ोफ़्रेनिया, मनोविकृति, रक्तचाप, मासिक धर्म, मनोदशा में उतार-चढ़ाव, बुखार, पीलिया</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>रक्त संचार, खाँसी, मस्तिष्क के विकार, दमा, श्वसन संबंधी समस्याएँ, लकवा</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>रक्तचाप, मानसिक अस्थिरता, मोटापा, हृदय की समस्याएँ, तनाव, क्रोध पर नियंत्रण, मधुमेह, बवासीर, मनस्ताप (न्यूरोसिस), कब्ज़</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>मिर्गी, स्त्री रोग संबंधी समस्या, हिस्टीरिया, प्रजनन संबंधी समस्याएँ</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>दमा, गले की सूजन, नपुंसकता, श्वसन विकार</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>पेट दर्द, तनाव, त्वचा रोग, चिंता, नींद संबंधी विकार</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>त्वचा की समस्याएँ, बदन दर्द, बुखार, आँतों की समस्याएँ</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>हार्मोन असंतुलन, काली खाँसी</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>बदन दर्द, पीठ दर्द, यकृत रोग</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>चिंता, मानसिक रोग, हड्डियों के रोग, सूखा रोग, ऑस्टियोपोरोसिस</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>मांसपेशियों के रोग</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>मस्तिष्क रोग</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>त्वचा रोग, प्रजनन क्षमता की समस्याएँ, सोच-विचार, एकाग्रता</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ॐ ह्रीं नमः। ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ॐ नमः</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ॐ क्लीं नमः, ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ॐ ह्रीं नमः</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ॐ ह्रीं हुं नमः</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ॐ हुं नमः</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ॐ हुं नमः, ॐ गणेशाय नमः</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ॐ ह्रीं हुं नमः, नवदुर्गायै नमः</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ॐ ह्रीं नमः, श्री नारायणाय नमः, श्री विष्णवे नमः</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ॐ ह्रीं हुं नमः। ॐ श्री रुद्राय नमः</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ॐ क्रौं क्षौं रौं नमः, श्री सूर्याय नमः</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
</context>
<context>
    <name>kb::SubjectIndex</name>
    <message>
        <source>Thymus</source>
        <translation>थाइमस ग्रंथि</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>हृदय</translation>
    </message>
    <message>
        <source>Spine</source>
        <translation>रीढ़</translation>
    </message>
    <message>
        <source>Diaphragm</source>
        <translation>डायाफ़्राम</translation>
    </message>
    <message>
        <source>Veins</source>
        <translation>नसें</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>रक्त</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>आँखें</translation>
    </message>
    <message>
        <source>Breasts</source>
        <translation>स्तन</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>पेट</translation>
    </message>
    <message>
        <source>Lymphatic System</source>
        <translation>लसीका तंत्र</translation>
    </message>
    <message>
        <source>Non Blood fluid systems</source>
        <translation>रक्त के अलावा अन्य द्रव तंत्र</translation>
    </message>
    <message>
        <source>Perspiration</source>
        <translation>पसीना</translation>
    </message>
    <message>
        <source>Sympathetic Nervous System</source>
        <translation>अनुकंपी तंत्रिका तंत्र</translation>
    </message>
    <message>
        <source>Saliva</source>
        <translation>लार</translation>
    </message>
    <message>
        <source>Adrenal Glands</source>
        <translation>एड्रिनल ग्रंथियाँ</translation>
    </message>
    <message>
        <source>Sex Glands</source>
        <translation>यौन ग्रंथियाँ</translation>
    </message>
    <message>
        <source>Red Blood Cells</source>
        <translation>लाल रक्त कोशिकाएँ</translation>
    </message>
    <message>
        <source>Stomach Disorders</source>
        <translation>पेट के विकार</translation>
    </message>
    <message>
        <source>Blood Pressure Disorders</source>
        <translation>रक्तचाप के विकार</translation>
    </message>
    <message>
        <source>Arms</source>
        <translation>भुजाएँ</translation>
    </message>
    <message>
        <source>Brain Disorders</source>
        <translation>मस्तिष्क के विकार</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>हाथ</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>फेफड़े</translation>
    </message>
    <message>
        <source>Sensory organs</source>
        <translation>ज्ञानेंद्रियाँ</translation>
    </message>
    <message>
        <source>Thyroid Glands</source>
        <translation>थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>यकृत</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>पित्ताशय</translation>
    </message>
    <message>
        <source>Pituitary Glands</source>
        <translation>पिट्यूटरी ग्रंथि</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>गर्दन</translation>
    </message>
    <message>
        <source>Kidneys</source>
        <translation>गुर्दे</translation>
    </message>
    <message>
        <source>Throat</source>
        <translation>गला</translation>
    </message>
    <message>
        <source>Sexual organs</source>
        <translation>जननांग</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>तिल्ली</translation>
    </message>
    <message>
        <source>Skeletal System</source>
        <translation>कंकाल तंत्र</translation>
    </message>
    <message>
        <source>Cartilage</source>
        <translation>उपास्थि (कार्टिलेज)</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>त्वचा</translation>
    </message>
    <message>
        <source>Impotency</source>
        <translation>नपुंसकता</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>पैर</translation>
    </message>
    <message>
        <source>Brain</source>
        <translation>मस्तिष्क</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>तंत्रिका तंत्र के विकार</translation>
    </message>
    <message>
        <source>Nervous System</source>
        <translation>तंत्रिका तंत्र</translation>
    </message>
    <message>
        <source>Chronic Asthma</source>
        <translation>पुराना दमा</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>टीबी</translation>
    </message>
    <message>
        <source>Paralysis</source>
        <translation>लकवा</translation>
    </message>
    <message>
        <source>Heart Problems</source>
        <translation>हृदय की समस्याएँ</translation>
    </message>
    <message>
        <source>Mental Anxiety</source>
        <translation>मानसिक चिंता</translation>
    </message>
    <message>
        <source>Eye Problems</source>
        <translation>आँखों की समस्याएँ</translation>
    </message>
    <message>
        <source>Bone Pain</source>
        <translation>हड्डियों का दर्द</translation>
    </message>
    <message>
        <source>Headache</source>
        <translation>सिरदर्द</translation>
    </message>
    <message>
        <source>Lack of Concentration</source>
        <translation>एकाग्रता की कमी</translation>
    </message>
    <message>
        <source>Renal Failure</source>
        <translation>गुर्दे की विफलता</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>तनाव</translation>
    </message>
    <message>
        <source>Anxiety</source>
        <translation>चिंता</translation>
    </message>
    <message>
        <source>Depression</source>
        <translation>अवसाद</translation>
    </message>
    <message>
        <source>Mental Instability</source>
        <translation>मानसिक अस्थिरता</translation>
    </message>
    <message>
        <source>Hysteria</source>
        <translation>हिस्टीरिया</translation>
    </message>
    <message>
        <source>Intestinal Disorder</source>
        <translation>आँतों का विकार</translation>
    </message>
    <message>
        <source>Schizophrenia</source>
        <translation>सिज़ोफ़्रेनिया</translation>
    </message>
    <message>
        <source>Psychosis</source>
        <translation>मनोविकृति</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>रक्तचाप</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>मासिक धर्म</translation>
    </message>
    <message>
        <source>Mood Swings</source>
        <translation>मनोदशा में उतार-चढ़ाव</translation>
    </message>
    <message>
        <source>Fever</source>
        <translation>बुखार</translation>
    </message>
    <message>
        <source>Jaundice</source>
        <translation>पीलिया</translation>
    </message>
    <message>
        <source>Blood Circulation</source>
        <translation>रक्त संचार</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>खाँसी</translation>
    </message>
    <message>
        <source>Asthma</source>
        <translation>दमा</translation>
    </message>
    <message>
        <source>Respiratory Problems</source>
        <translation>श्वसन संबंधी समस्याएँ</translation>
    </message>
    <message>
        <source>Obesity</source>
        <translation>मोटापा</translation>
    </message>
    <message>
        <source>Anger Management</source>
        <translation>क्रोध पर नियंत्रण</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>मधुमेह</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>बवासीर</translation>
    </message>
    <message>
        <source>Neurotic Problems</source>
        <translation>मनस्ताप (न्यूरोसिस)</translation>
    </message>
    <message>
        <source>Constipation</source>
        <translation>कब्ज़</translation>
    </message>
    <message>
        <source>Epilepsy</source>
        <translation>मिर्गी</translation>
    </message>
    <message>
        <source>Gynecological Problem</source>
        <translation>स्त्री रोग संबंधी समस्या</translation>
    </message>
    <message>
        <source>Reproductive Problems</source>
        <translation>प्रजनन संबंधी समस्याएँ</translation>
    </message>
    <message>
        <source>Pharyngitis</source>
        <translation>गले की सूजन</translation>
    </message>
    <message>
        <source>Respiratory Disorder</source>
        <translation>श्वसन विकार</translation>
    </message>
    <message>
        <source>Stomachache</source>
        <translation>पेट दर्द</translation>
    </message>
    <message>
        <source>Skin Diseases</source>
        <translation>त्वचा रोग</translation>
    </message>
    <message>
        <source>Sleep Disorders</source>
        <translation>नींद संबंधी विकार</translation>
    </message>
    <message>
        <source>Skin Problems</source>
        <translation>त्वचा की समस्याएँ</translation>
    </message>
    <message>
        <source>Body Pain</source>
        <translation>बदन दर्द</translation>
    </message>
    <message>
        <source>Bowel Problems</source>
        <translation>आँतों की समस्याएँ</translation>
    </message>
    <message>
        <source>Hormonal Imbalance</source>
        <translation>हार्मोन असंतुलन</translation>
    </message>
    <message>
        <source>Whooping Cough</source>
        <translation>काली खाँसी</translation>
    </message>
    <message>
        <source>Back Ache</source>
        <translation>पीठ दर्द</translation>
    </message>
    <message>
        <source>Liver Diseases</source>
        <translation>यकृत रोग</translation>
    </message>
    <message>
        <source>Mental Illness</source>
        <translation>मानसिक रोग</translation>
    </message>
    <message>
        <source>Bone Diseases</source>
        <translation>हड्डियों के रोग</translation>
    </message>
    <message>
        <source>Rickets</source>
        <translation>सूखा रोग</translation>
    </message>
    <message>
        <source>Osteoporosis</source>
        <translation>ऑस्टियोपोरोसिस</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>मांसपेशियों के रोग</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>मस्तिष्क रोग</translation>
    </message>
    <message>
        <source>Fertility Problems</source>
        <translation>प्रजनन क्षमता की समस्याएँ</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>सोच-विचार</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>एकाग्रता</translation>
    </message>
</context>
<context>
    <name>report::DocumentReportWriter</name>
    <message>
        <source>Rudraksh Name</source>
        <translation>रुद्राक्ष का नाम</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>महत्व</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Ruling Planet Interpretation</source>
        <translation>स्वामी ग्रह का प्रभाव</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>शरीर के अंग</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>रोग</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>मंत्र</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>धारण करने का दिन</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>धारण करने की विधि</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>अंक</translation>
    </message>
</context>
</TS>
